/*
 * Drives the x and z scale and the tint's alpha by the share of totalTime passed since OnStart.
 * Beyond the end that share is held at 1, so an object that is not destroyed keeps its final look.
 */
#include "ocean/water_fx/WaterSplash.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(WaterSplash)

void WaterSplash::OnStart() {
    startTime = Time::Now();
    if (Renderer* renderer = GetComponentInChildren<Renderer>()) material = renderer->OwnMaterial();
}

void WaterSplash::OnFrame() {
    float life = (Time::Now() - startTime) / totalTime;
    if (life > 1) {
        if (destroyOnEnd) Destroy(Object());
        life = 1;
    }
    const float scale = scaleCurve.Evaluate(life);
    Object().SetLocalScale({scale, 1, scale});
    if (material) material->SetColor("_TintColor", {1, 1, 1, alphaCurve.Evaluate(life)});
}

}  // namespace driftline

/*
 * Runs one decal's fade and growth from a timer that OnFrame advances last, so the look set is
 * that of the time before this frame; once the timer passes duration, WakeReset starts the cycle
 * again.
 */
#include "ocean/water_fx/WakeElement.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(WakeElement, WakeReset)

void WakeElement::OnStart() {
    projector = GetComponentInChildren<DecalProjector>();
    WakeReset();
}

void WakeElement::OnFrame() {
    const float life = timer / duration;
    if (projector) {
        projector->properties.at(0).color.a = 1 - life;
        projector->UpdateProperties();
    }
    const float scale = Lerp(startScale, endScale, life);
    Object().SetLocalScale({scale, scale, Object().LocalScale().z});
    timer += Time::Delta();
    if (timer > duration) WakeReset();
}

}  // namespace driftline

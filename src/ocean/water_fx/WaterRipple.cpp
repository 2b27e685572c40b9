/*
 * Throws out elements that travel away from the centre while curves set their size and tint.
 * OnFrame first runs the timer that calls Spawn, then advances the living elements, and once none
 * is left either destroys the object or, when looping with a loopTime of 0, spawns again. Deletion
 * takes precedence over looping, here and in RunTimer.
 */
#include "ocean/water_fx/WaterRipple.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/EffectRandom.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr float kStopped = -1;

}  // namespace

REGISTER_COMPONENT(WaterRipple, Spawn)

void WaterRipple::OnStart() {
    if (playOnStart) spawnTimer = startDelay;
}

void WaterRipple::OnFrame() {
    RunTimer();
    // The list is empty before the first ring too; without this check a delayed ripple would count
    // as finished.
    if (!hasSpawned_) return;
    for (Element& element : rippleElements) Advance(element);
    std::erase_if(rippleElements, [](const Element& element) { return element.time > element.totalTime; });
    if (!rippleElements.empty()) return;
    if (deleteOnEnd) {
        Destroy(Object());
    } else if (loop && loopTime == 0) {
        Spawn();
    }
}

void WaterRipple::Spawn() {
    hasSpawned_ = true;
    if (decalPrefab.empty()) return;
    const int count = EffectRandom::Range(TruncateToInt(nElements.x), TruncateToInt(nElements.y));
    for (int i = 0; i < count; ++i) {
        // Even shares of the circle plus a random error: 8 elements stand 45 degrees apart, give
        // or take angleVariance.
        const float angle = glm::radians(360.0f * i / count + EffectRandom::Range(-angleVariance, angleVariance));
        const Template& kind = *decalPrefab[EffectRandom::Range(0, static_cast<int>(decalPrefab.size()))];
        SceneObject* element = &Instantiate(kind, &Object());
        element->SetPosition(Object().Position());
        element->SetRotation(LookRotation({std::cos(angle), 0, std::sin(angle)}, kUp));
        MeshRenderer* renderer = element->GetComponentInChildren<MeshRenderer>();
        rippleElements.push_back({0, EffectRandom::Range(elementDuration.x, elementDuration.y),
                                  EffectRandom::Range(rippleSpeed.x, rippleSpeed.y), element,
                                  renderer ? renderer->OwnMaterial() : nullptr});
    }
}

void WaterRipple::RunTimer() {
    if (spawnTimer < 0) return;
    spawnTimer -= Time::Delta();
    if (spawnTimer > 0) return;
    Spawn();
    // The timer stops unless a timed loop goes on; with a loopTime of 0 it is OnFrame that starts
    // the next ring.
    spawnTimer = !deleteOnEnd && loop && loopTime > 0 ? loopTime : kStopped;
}

void WaterRipple::Advance(Element& element) const {
    element.time += Time::Delta();
    // An element whose object is gone still ages, so OnFrame drops it in time.
    if (!element.obj) return;
    SceneObject& object = *element.obj;
    if (element.time > element.totalTime) {
        object.SetActive(false);
        Destroy(object);
        return;
    }
    const float life = element.time / element.totalTime;
    const float size = sizeOverTime.Evaluate(life) * sizeScale;
    object.SetPosition(object.Position() + object.Forward() * element.speed * Time::Delta());
    object.SetLocalScale({scaleX ? size : 1, 1, scaleZ ? size : 1});
    if (element.material) element.material->SetColor("_TintColor", colorOverTime.Evaluate(life));
}

}  // namespace driftline

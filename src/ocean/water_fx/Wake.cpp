/*
 * Leaves a trail of elements that change colour and scale, drift, and are hidden when their time
 * is up. Both Spawn methods go through Place, which accepts a position only when the last one is
 * far enough away or long enough ago. Advance ages the elements in the physics step or in the
 * frame, and those past their duration wait in the list for Place to use again.
 */
#include "ocean/water_fx/Wake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(Wake, Clear)

void Wake::OnStep() {
    if (updateInPhysics) Advance(Time::Delta());
}

void Wake::OnFrame() {
    if (!updateInPhysics) Advance(Time::Delta());
}

void Wake::Spawn(Vector3 pos, Quaternion ori, float) {
    WakeElementItem* item = Place(pos);
    if (!item) return;
    item->elem->SetRotation(ori);
    UpdateLook(*item, 0);
}

void Wake::Spawn(Vector3 pos) {
    // Read before Place overwrites it. The first element has no predecessor to take a heading from
    // and keeps its rotation.
    const Vector3 from = lastPos_;
    WakeElementItem* item = Place(pos);
    if (!item || from.x == kNowhere) return;
    Vector3 angles = ToEuler(item->elem->Rotation());
    // A move of (1, 0, 1) gives 45 degrees and one of (1, 0, 0) gives 90; the other two angles
    // stay as they are.
    angles.y = glm::degrees(std::atan2(pos.x - from.x, pos.z - from.z));
    item->elem->SetRotation(FromEuler(angles));
}

void Wake::Clear() {
    for (const WakeElementItem& item : wake) Destroy(item.elem);
    wake.clear();
}

Wake::WakeElementItem& Wake::NewWakeElement() {
    SceneObject* element = &Instantiate(*wakeElementPrefab, &Object());
    Renderer* renderer = element->GetComponentInChildren<Renderer>();
    wake.push_back(
        {element, renderer ? renderer->OwnMaterial() : nullptr, element->GetComponentInChildren<DecalProjector>()});
    return wake.back();
}

Wake::WakeElementItem* Wake::Place(Vector3 pos) {
    const bool due = glm::distance(pos, lastPos_) > spawnDistance || Time::Now() - lastTime_ > spawnTime;
    // A refusal leaves lastPos_ and lastTime_ alone, so short moves add up until one is due.
    if (!due || !wakeElementPrefab) return nullptr;
    // The same test by which Advance hides an element, so one still showing is not taken.
    const auto idle = std::ranges::find_if(wake, [&](const WakeElementItem& item) { return item.timer > duration; });
    WakeElementItem& item = idle == wake.end() ? NewWakeElement() : *idle;
    item.elem->SetActive(true);
    item.elem->SetPosition(pos);
    item.timer = 0;
    lastPos_ = pos;
    lastTime_ = Time::Now();
    return &item;
}

void Wake::Advance(float elapsed) {
    for (WakeElementItem& item : wake) {
        if (item.timer > duration) continue;
        item.timer += elapsed;
        // Tested again after ageing, so UpdateLook does not see an element past its duration.
        if (item.timer > duration) {
            item.elem->SetActive(false);
        } else {
            UpdateLook(item, elapsed);
        }
    }
}

// Spawn passes an elapsed time of 0 to set the look without moving the element. At 1 s of a 4 s
// duration, life is 0.25 and the scale is a quarter of the way to endScale.
void Wake::UpdateLook(WakeElementItem& item, float elapsed) const {
    SceneObject& element = *item.elem;
    const float life = item.timer / duration;
    Color tint = Lerp(startColor, endColor, life);
    // An upright element keeps its full alpha, and one tilted by 60 degrees has half of it.
    if (verticalFade) tint.a *= element.Up().y;
    if (item.projector) {
        // A projector takes precedence over a material and receives only the alpha. It needs at
        // least one property, or at throws.
        item.projector->properties.at(0).color.a = tint.a;
        item.projector->UpdateProperties();
    } else if (item.material) {
        item.material->SetColor("_TintColor", tint);
    }
    element.SetLocalScale(Lerp(startScale, endScale, life));

    const Vector3 forward = element.Forward();
    const Vector3 velocity =
        localSpace ? forward * zSpeed + element.Right() * xSpeed : Vector3(-forward.x * xSpeed, 0, -forward.z * zSpeed);
    element.SetPosition(element.Position() + velocity * elapsed);
}

}  // namespace driftline

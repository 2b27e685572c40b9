/*
 * Tests rays and triggers against the enabled colliders, all as spheres. After each step OnPhase
 * compares the fresh overlaps with the previous ones, so a trigger hears of a collider once per
 * entry.
 */
#include "engine/physics/Physics.h"

namespace driftline {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : Service<Physics>().colliders) {
        const Vector3 toCenter = collider->WorldCenter() - ray.origin;
        const float radius = collider->WorldRadius();
        // For a direction of length 1, the cross product's length is the distance from the centre
        // to the ray's line. A negative result means that the line misses the sphere.
        const float halfChordSquared = radius * radius - LengthSquared(Cross(ray.direction, toCenter));
        if (halfChordSquared < 0) continue;
        const float distance = Dot(toCenter, ray.direction) - std::sqrt(halfChordSquared);
        // This is the near side: a centre 5 ahead with radius 1 gives 4. From inside a sphere it
        // is negative, so that sphere isn't hit.
        if (distance >= 0 && distance <= maxDistance) hits.push_back({collider, distance});
    }
    return hits;
}

void Physics::OnPhase(FramePhase phase) {
    if (phase != FramePhase::AfterStep) return;
    const std::vector<Overlap> before = std::exchange(overlaps_, FindOverlaps());
    for (const Overlap& overlap : overlaps_) {
        const auto& [trigger, other] = overlap;
        if (trigger && other && std::ranges::count(before, overlap) == 0) trigger->onTriggerEnter.Raise(*other);
    }
}

std::vector<Physics::Overlap> Physics::FindOverlaps() const {
    std::vector<Overlap> overlaps;
    for (Collider* trigger : colliders) {
        if (!trigger->isTrigger) continue;
        for (Collider* other : colliders) {
            const float reach = trigger->WorldRadius() + other->WorldRadius();
            const bool touches = Distance(trigger->WorldCenter(), other->WorldCenter()) <= reach;
            // Two triggers that overlap give two pairs, one for each to be told.
            if (other != trigger && touches) overlaps.emplace_back(trigger, other);
        }
    }
    return overlaps;
}

}  // namespace driftline

/*
 * Lists colliders with the physics service while they are enabled, and scales their radius to the
 * world.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(Collider)

void Collider::OnEnable() {
    Service<Physics>().colliders.emplace_back(this);
}

void Collider::OnDisable() {
    std::erase(Service<Physics>().colliders, this);
}

float Collider::WorldRadius() const {
    // The largest axis counts, mirrored or not: radius 0.5 under scale (1, -3, 2) becomes 1.5.
    const Vector3 scale = glm::abs(Object().WorldScale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

}  // namespace driftline

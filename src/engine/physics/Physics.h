#pragma once

#include "engine/core/Service.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"

namespace driftline {

struct RaycastHit {
    Collider* collider;
    float distance;
};

/// Answers rays and raises the triggers. A scene has a handful of colliders, so every pair is simply tested.
class Physics : public EngineService {
public:
    /// In the order the colliders were enabled.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance);

    void OnPhase(FramePhase phase) override;

    std::vector<Ref<Collider>> colliders;

private:
    /// A trigger and what is inside it.
    using Overlap = std::pair<Ref<Collider>, Ref<Collider>>;

    std::vector<Overlap> FindOverlaps() const;

    std::vector<Overlap> overlaps_;
};

}  // namespace driftline

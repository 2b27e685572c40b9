#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// A sphere that rays can hit and that triggers can notice. Nothing bounces off it.
class Collider : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Vector3 WorldCenter() const { return Object().TransformPoint(center); }
    float WorldRadius() const;

    Vector3 center;
    float radius = 0.5f;
    bool isTrigger = false;
    REFLECT(Collider, center, radius, isTrigger)

    /// On a trigger: raised after the step in which another collider begins to overlap it.
    Event<Collider&> onTriggerEnter;
};

}  // namespace driftline

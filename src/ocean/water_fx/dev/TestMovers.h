#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

/// Drives its object in a circle.
class MoveForward : public Component {
public:
    float speed = 0.1f;
    float rotationSpeed = 90;  ///< Degrees of yaw per second.

    void OnStep() override;

    REFLECT(MoveForward, speed, rotationSpeed)
};

/// Drags its object along the world's x axis.
class WaterDragCube : public Component {
public:
    void OnFrame() override;
};

}  // namespace driftline

#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

/// The first controller: it only yaws the surfer, with a turn speed that dies away.
class SurfController : public Component {
public:
    float turnSpeed = 5;
    float maxRotationSpeed = 5;
    float maxRotation = 60;
    float rotationDrag = 0.8f;  ///< Per step.

    void RotateSurfer(float angle) { RotateSurfer(angle, 1); }
    /// Input against the current turn first scales that by `invertDirectionCancelFactor`.
    void RotateSurfer(float angle, float invertDirectionCancelFactor);
    void AccelerateSurfer(float factor);

    void OnStep() override;

    REFLECT(SurfController, turnSpeed, maxRotationSpeed, maxRotation, rotationDrag)

private:
    float rotationSpeed_ = 0;
};

}  // namespace driftline

#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class Surfer;

/// Sits beside a surfer's trick animator, which animates its fields, and steers the surfer by them.
class AnimatorSurferInterface : public Component {
public:
    Vector3 rotation{0};  ///< Euler angles, of which only the manual ones count.
    bool manualRotationX = false;
    bool manualRotationY = false;
    bool manualRotationZ = false;
    Vector3 desiredForward = kForward;
    bool manualDesiredForward = false;
    bool animationEnd = false;

    void ResetInterface();

    void OnCreate() override;
    void OnStep() override;

    REFLECT(AnimatorSurferInterface, rotation, manualRotationX, manualRotationY, manualRotationZ, desiredForward,
            manualDesiredForward, animationEnd)

private:
    Ref<Surfer> surfer_;
};

}  // namespace driftline

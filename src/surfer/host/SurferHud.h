#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "surfer/body/SurferTypes.h"

namespace driftline {

/// What riding shows on the head-up display. Positions are in its reference units, from the bottom left.
class SurferHud : public Component {
public:
    // Requests, which last until a physics step has passed without renewing them.
    bool swivelHintEnable = false;
    bool grabUIEnable = false;
    bool cutbackHintEnable = false;

    /// Both answer false when there is no such button.
    virtual bool EnableTapToPipe(bool enable) = 0;
    virtual bool EnableTapToExitPipe(bool enable) = 0;

    virtual void SetGrabUI(bool enable, Vector2 position) = 0;
    virtual void UpdateGrabUI(GrabMode grabMode, float rotationDir) = 0;
    virtual void UpdateGrabUIJoy(Vector2 position) = 0;
    virtual bool IsGrabUIEnabled() const = 0;
    /// Where SetGrabUI put the joystick.
    virtual Vector2 AerialPivotPosition() const = 0;

    virtual void SetMultiplier(float multiplier, float percentElapsed) = 0;
    virtual void ShowTextNearSurfer(std::string_view text, bool goToChain) = 0;
};

}  // namespace driftline

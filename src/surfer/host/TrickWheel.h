#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// The jump button with its three trick slots. The touch controller answers its presses.
class TrickWheel : public Component {
public:
    enum class JumpUIState { ANIMATE, NO_ANIM, DENY };

    /// A touch that begins left of this share of the screen is the wheel's; any other steers.
    float trickTouchLimit = 0.35f;
    bool trickLock = false;

    Callback<JumpUIState()> onJumpPressed;
    /// Gets the slot, and answers whether it was taken.
    Callback<bool(int)> onTrickPressed;
    Event<> onTricksReleased;

    virtual void SetJumpLock(bool locked) = 0;
    virtual void SetSurferDistance(float currentDistance) = 0;
    virtual void JumpButtonReleased() = 0;
    /// Closes the wheel and raises `onTricksReleased`.
    virtual void TricksButtonReleased() = 0;

    /// The size of the screen in the units of the head-up display.
    virtual Vector2 ReferenceResolution() const = 0;
};

}  // namespace driftline

#pragma once

#include <array>
#include <optional>

#include "engine/assets/Asset.h"
#include "framework/input/QKTouch.h"
#include "surfer/host/TrickWheel.h"

namespace driftline {

class Animator;
class Image;
class RectTransform;
class SurferTrickList;
class TextLabel;
class TrickButton;

/// Turns one finger on the left of the screen into a jump press and, as it slides off the button, a choice of trick.
/// None of its graphics may catch fingers, or the touch manager never sees them.
class AerialUI : public TrickWheel {
public:
    Ref<RectTransform> tricksInputCenter;  ///< Its width is the jump button's.
    /// The jump button, then the slots below, to the right and above.
    std::array<Ref<TrickButton>, 4> trickButtons;
    Ref<Image> jumpReadyFill;
    Ref<TextLabel> jumpLabel;
    AssetRef<SurferTrickList> tricksList;
    float minDistance = 15;          ///< From the crest; nearer than this the tricks are offered.
    float uiAngleDeviation = 9.75f;  ///< Degrees added to each side of the right-hand sector.

    /// Also while there is no run, or the surfer is losing balance.
    bool IsJumpLocked() const;
    void SetJumpLock(bool locked) override { jumpLock_ = locked; }
    void SetTricksLayout(bool isShowTime);
    void SetSurferDistance(float currentDistance) override;
    void JumpButtonReleased() override;
    void TricksButtonReleased() override;
    Vector2 ReferenceResolution() const override;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    REFLECT(AerialUI, tricksInputCenter, trickButtons, jumpReadyFill, jumpLabel, tricksList, minDistance,
            uiAngleDeviation, trickTouchLimit)

private:
    void HandleOnTouchBegan(QKTouch& touch, TouchType);
    void HandleOnTouchMoved(QKTouch& touch, TouchType);
    void HandleOnTouchEnded(QKTouch& touch, TouchType);
    /// From the wheel's centre, in fractions of the screen's width and height.
    Vector2 OffsetOf(const QKTouch& touch) const;
    bool IsOnJumpButton(Vector2 offset) const;
    std::optional<int> SlotAt(Vector2 offset) const;
    void JumpButtonPressed();

    Ref<Animator> animator_;
    std::optional<int> trickTouchID_;
    bool jumpLock_ = false;
};

}  // namespace driftline

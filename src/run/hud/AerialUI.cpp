/*
 * Follows one finger through the touch manager's events and turns it into jump and trick requests.
 * A touch that begins on the button asks onJumpPressed, moves outside it ask onTrickPressed for
 * the slot in that direction, and the end of the touch releases everything. The handlers decide
 * whether a request is granted, and the buttons only show their answer. Each frame the animator's
 * flags and the recharge display are set afresh from the run and the locks.
 */
#include "run/hud/AerialUI.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/WarmUp.h"
#include "engine/platform/Screen.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/input/QKTouchInputManager.h"
#include "run/heats/GameplayManager.h"
#include "run/hud/TrickButton.h"
#include "surfer/body/Surfer.h"
#include "surfer/control/SurfControllerNew.h"
#include "surfer/tricks/SurferTrickList.h"

namespace driftline {
namespace {

// Slots number the tricks alone. In trickButtons the jump button comes first, so a slot's button
// is at slot + 1.
constexpr int kSlotBelow = 0, kSlotRight = 1, kSlotAbove = 2;
constexpr float kRightSectorDegrees = 45;

}  // namespace

REGISTER_COMPONENT(TrickButton)
REGISTER_COMPONENT(AerialUI)

void AerialUI::OnCreate() {
    animator_ = GetComponent<Animator>();
}

void AerialUI::OnStart() {
    if (tricksList) {
        for (const TrickData& trick : tricksList->allTricks) WarmUpPicture(trick.trickIcon);
    }
    QKTouchInputManager* touches = QKTouchInputManager::Instance();
    if (!touches) return;
    touches->OnTouchBegan.Add(this, &AerialUI::HandleOnTouchBegan);
    touches->OnTouchMoved.Add(this, &AerialUI::HandleOnTouchMoved);
    touches->OnTouchEnded.Add(this, &AerialUI::HandleOnTouchEnded);
}

void AerialUI::OnFrame() {
    animator_->SetBool("JumpVisible", !IsJumpLocked());
    animator_->SetBool("TricksVisible", !IsJumpLocked() && !trickLock);
    const GameplayManager* run = GameplayManager::Instance();
    if (!run) return;

    for (TrickButton* button : trickButtons) button->SetShowtimeLook(run->isShowtime);
    const float charge = run->surfController->PointsToJumpPercent();
    animator_->SetBool("Available", charge >= 1);
    // The fill shows what is still missing: a charge of 0.3 gives 0.7. A charge above 1 is held at
    // 0.
    jumpReadyFill->fillAmount = std::max(1 - charge, 0.0f);
    jumpLabel->text = charge < 1 ? "Recharging" : "Jump";
}

bool AerialUI::IsJumpLocked() const {
    const GameplayManager* run = GameplayManager::Instance();
    return jumpLock_ || !run || run->surfer->IsLosingBalance();
}

void AerialUI::SetTricksLayout(bool isShowTime) {
    for (const int slot : {kSlotBelow, kSlotRight, kSlotAbove}) {
        trickButtons[slot + 1]->SetTrickIcon(tricksList->GetShowtimeTrick(slot, isShowTime).trickIcon);
    }
}

void AerialUI::SetSurferDistance(float currentDistance) {
    animator_->SetBool("Tricks", currentDistance < minDistance);
}

Vector2 AerialUI::ReferenceResolution() const {
    return GetComponentInParent<Canvas>()->Rectangle().Size();
}

Vector2 AerialUI::OffsetOf(const QKTouch& touch) const {
    return (touch.Position() - tricksInputCenter->ScreenRect().Center()) / Screen::Size();
}

bool AerialUI::IsOnJumpButton(Vector2 offset) const {
    // Half the button's width as a fraction of the canvas width, to compare with OffsetOf. A
    // button 200 wide on a canvas 2000 wide gives 0.05.
    return glm::length(offset) <= tricksInputCenter->Size().x / 2 / ReferenceResolution().x;
}

std::optional<int> AerialUI::SlotAt(Vector2 offset) const {
    if (IsOnJumpButton(offset)) return std::nullopt;
    // With the default deviation the limit is 54.75 degrees, whose cosine is about 0.577. An
    // offset of (0.1, 0.1) has a normalized x of 0.707 and is to the right; (0.05, 0.1) has 0.447
    // and is above.
    if (Normalized(offset).x > std::cos(glm::radians(kRightSectorDegrees + uiAngleDeviation))) return kSlotRight;
    // Only a direction straight to the left gets here with no height, and it belongs to no slot.
    if (offset.y == 0) return std::nullopt;
    return offset.y > 0 ? kSlotAbove : kSlotBelow;
}

void AerialUI::HandleOnTouchBegan(QKTouch& touch, TouchType) {
    if (touch.Position().x / Screen::Size().x >= trickTouchLimit) return;
    // The finger is followed even if it missed the button or the jump is locked, so it can still
    // slide to a trick. A later touch in this area takes over from an earlier one.
    trickTouchID_ = touch.Id();
    if (IsOnJumpButton(OffsetOf(touch)) && !IsJumpLocked()) JumpButtonPressed();
}

void AerialUI::HandleOnTouchMoved(QKTouch& touch, TouchType) {
    if (touch.Id() != trickTouchID_ || touch.Phase() == TouchPhase::Began || trickLock || IsJumpLocked()) return;
    const std::optional<int> slot = SlotAt(OffsetOf(touch));
    // The handler is asked on every move that lies in a slot, so it must cope with repeats. The
    // button reacts only when the handler accepts.
    if (slot && onTrickPressed && onTrickPressed(*slot)) trickButtons[*slot + 1]->ButtonPressed();
}

void AerialUI::HandleOnTouchEnded(QKTouch& touch, TouchType) {
    if (touch.Id() != trickTouchID_) return;
    trickTouchID_.reset();
    // One slide may have pressed several buttons, so all of them are released.
    for (TrickButton* button : trickButtons) button->ButtonReleased();
    TricksButtonReleased();
}

void AerialUI::JumpButtonPressed() {
    if (!onJumpPressed) return;
    const JumpUIState answer = onJumpPressed();
    // A refusal shows on every button, while ANIMATE presses the jump button and opens the wheel.
    // Another answer shows nothing.
    if (answer == JumpUIState::DENY) {
        for (TrickButton* button : trickButtons) button->Deny();
    } else if (answer == JumpUIState::ANIMATE) {
        trickButtons[0]->ButtonPressed();
        animator_->SetBool("Open", true);
    }
}

void AerialUI::JumpButtonReleased() {
    trickButtons[0]->ButtonReleased();
}

void AerialUI::TricksButtonReleased() {
    animator_->SetBool("Open", false);
    onTricksReleased.Raise();
}

}  // namespace driftline

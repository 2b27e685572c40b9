/*
 * Turns fingers into aerials, from picking a trick on the wheel to the timed taps or grab stick in
 * the air, and into balance in the tube. The wheel's callbacks set the surfer's aerialType and
 * goToAerialPressed. ApproachLip takes the first tap and launches; SteerInAir then reads a late
 * first tap and the second one for timed tricks, or spin and grabs for the others. Both taps live
 * in trickPressAndRelease, which an accepted jump press empties.
 */
#include "surfer/control/SurfControllerNew.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/input/InputHelper.h"
#include "surfer/body/Surfer.h"
#include "surfer/host/RunHost.h"
#include "surfer/host/SurferHud.h"
#include "surfer/host/TimingCircle.h"
#include "surfer/tricks/Aerial.h"
#include "surfer/tricks/SurferTrickList.h"

namespace driftline {
namespace {

constexpr float kMissedTap = 3;
constexpr float kLatePressSeconds = 0.3f;  ///< Real time after the launch in which the first tap still counts.
constexpr float kLatePressHeight = 2;
constexpr float kLatePressPenalty = 8;  ///< Per second.

// The grab stick, in shares of the screen.
constexpr float kStickDeadZone = 0.01f;
constexpr float kStickReach = 0.08f;
constexpr float kCos75 = 0.25881907f;  ///< Pushed more upright than this, it doesn't spin.
constexpr float kSpinFade = 0.95f;     ///< Per step.

const auto& Touches() {
    return Ref(QKTouchInputManager::Instance())->touches;
}

}  // namespace

TrickWheel::JumpUIState SurfControllerNew::OnJumpButtonPressed() {
    using enum TrickWheel::JumpUIState;
    if (surfer->surfMode != SurfMode::Surfing || PointsToJumpPercent() < 1) return NO_ANIM;
    if (dotPointDown >= 0) return DENY;
    // A touch is accepted once; OnTricksWheelReleased makes way for the next.
    if (!Run().isNewJumpTouch) return NO_ANIM;
    goToAerialPressed = true;
    Run().isNewJumpTouch = false;
    trickPressAndRelease = {};
    return ANIMATE;
}

bool SurfControllerNew::OnTrickPressed(int index) {
    if (goToAerialPressed && index >= 0 && index < SurferTrickList::kSlotCount) {
        surfer->aerialType = tricksList->GetShowtimeTrick(index, Run().isShowtime).trickType;
        Log::Trace("wow: Set Aerial type: {}", EnumName(surfer->aerialType));
    }
    return goToAerialPressed;
}

void SurfControllerNew::OnTricksWheelReleased() {
    Log::Trace("wow: reset type");
    surfer->aerialType = AerialType::Aerial;
    goToAerialPressed = false;
    Run().isNewJumpTouch = true;
}

void SurfControllerNew::SetJumpLock(bool locked) {
    jumpLock_ = locked;
    tricksUI->SetJumpLock(locked);
}

void SurfControllerNew::SetTrickLock(bool locked) {
    trickLock_ = tricksUI->trickLock = locked;
}

void SurfControllerNew::ForceTrickArrowTap(float factor) {
    timingArrows->SetConfirmArrow(factor);
    // Fills the press first and the release on a later call. Once both are set, a call only moves
    // the arrow.
    std::optional<float>& tap = trickPressAndRelease.press ? trickPressAndRelease.release : trickPressAndRelease.press;
    if (!tap) tap = factor;
}

float SurfControllerNew::GetTrickArrowsValue() const {
    return timingArrows->CurrentValue();
}

Vector2 SurfControllerNew::TouchToUI(Vector2 screenPos) const {
    return InputHelper::GetNormalizedTouch(screenPos) * tricksUI->ReferenceResolution();
}

bool SurfControllerNew::TryStartTrick(std::string_view trick) {
    return !surfer->IsTrick(trick) && surfer->RunTrick(trick);
}

void SurfControllerNew::ApproachLip() {
    std::optional<float>& press = trickPressAndRelease.press;
    // A trickDistToCrest of 1.5 with the default scale of 3 gives 0.5; the nearer to 0, the better
    // the timing.
    const float gap = trickDistToCrest / trickTapDistanceScaleUP;
    if (surfer->aerialType != AerialType::Aerial && !press) timingArrows->SetArrowsDist(gap);
    RelaxTakeOffFactor();
    for (const auto& touch : Touches()) {
        if (!press && touch->Phase() == TouchPhase::Began && IsInMovementArea(*touch)) ConfirmTap(press, gap);
    }
    if (surfer->surfMode == SurfMode::Surfing) TryStartTrick("Aerial");
    EvaluateChain(false, true);
}

void SurfControllerNew::SteerInAir() {
    if (!timeAtAerialStart_) {
        timeAtAerialStart_ = Time::RealNow();
        // EndCutback reads a missing apex as 1 and awards nothing, so a cutback carried into the
        // air doesn't score.
        turnBack.dotForwardAtCutbackApex.reset();
    }
    const ScoreMoveType current = move.currentScoreMove;
    if (current == ScoreMoveType::AERIAL_TRICK) UpdateTimingCircle();

    const bool isTimed = current == ScoreMoveType::AERIAL_TRICK ||
                         (surfer->aerialType != AerialType::Aerial && surfer->aerialType != AerialType::AlleyOop);
    Vector2 stick{0};
    for (const auto& touch : Touches()) {
        if (!IsInMovementArea(*touch)) continue;
        if (isTimed) {
            ReadTimingTap(*touch);
        } else if (!trickLock_) {
            // A finger that only opens the grab UI gives no reading, so what an earlier finger
            // gave is kept. With no finger the stick stays zero, and SpinAndGrab lets the spin
            // fade.
            stick = ReadGrabStick(*touch).value_or(stick);
        }
    }
    if (current == ScoreMoveType::AERIAL || current == ScoreMoveType::AERIAL_GRAB) SpinAndGrab(stick);
}

void SurfControllerNew::UpdateTimingCircle() {
    auto& [press, release] = trickPressAndRelease;
    if (!press && Time::RealNow() - *timeAtAerialStart_ > kLatePressSeconds) MissTap(press);
    if (!release && aerial->aerialVelocity.y < 0)
        timingArrows->SetArrowsDist(trickDistToCrest / trickTapDistanceScaleDown);
}

/// On the way down any finger in the movement area is the second tap, even one that was never lifted.
void SurfControllerNew::ReadTimingTap(const QKTouch& touch) {
    auto& [press, release] = trickPressAndRelease;
    const float climb = aerial->aerialVelocity.y;
    if (climb > 0 && !press && trickDistToCrest < kLatePressHeight && touch.Phase() == TouchPhase::Began) {
        // A tap 0.1 seconds after the launch is stored as 0.8, and one at the 0.3-second limit as
        // 2.4, still closer than the 3 of a missed tap.
        ConfirmTap(press, (Time::RealNow() - *timeAtAerialStart_) * kLatePressPenalty);
        Log::Trace("faulty touch: {}", *press);
    } else if (climb < 0 && !release) {
        ConfirmTap(release, trickDistToCrest / trickTapDistanceScaleDown);
    }
}

void SurfControllerNew::ConfirmTap(std::optional<float>& tap, float value) {
    timingArrows->SetConfirmArrow(value);
    Run().RegisterEventWithFloat("TrickArrowTap", value);
    tap = value;
}

void SurfControllerNew::MissTap(std::optional<float>& tap) {
    ConfirmTap(tap, 1);
    // The arrow and the event get 1, but the stored tap gets the full penalty. This has to follow
    // ConfirmTap, which writes its own value to the tap.
    tap = kMissedTap;
}

std::optional<Vector2> SurfControllerNew::ReadGrabStick(const QKTouch& touch) {
    SurferHud& hud = *inGameUIManager;
    if (!hud.IsGrabUIEnabled()) {
        // The first touch only opens the stick; later readings are measured from its pivot.
        hud.SetGrabUI(true, TouchToUI(touch.Position()));
        return {};
    }
    hud.grabUIEnable = true;
    const Vector2 reference = tricksUI->ReferenceResolution();
    const Vector2 push = (TouchToUI(touch.Position()) - hud.AerialPivotPosition()) / reference;
    hud.UpdateGrabUIJoy(ClampLength(push, kStickReach) * reference);

    // The drawn stick stops at kStickReach, but the spin isn't clamped here. A push of (0.04,
    // 0.03) has a normalized x of 0.8, well past the limit for upright pushes, and gives 0.04 /
    // 0.08 = 0.5.
    const float spin = std::abs(Normalized(push).x) < kCos75 ? 0 : push.x / kStickReach;
    // Spin is mirrored when surfing left. Only the sign of y is kept, so a slight push beyond the
    // dead zone grabs as fully as a long one.
    return Vector2(Run().surfToLeft ? -spin : spin, Length(push) > kStickDeadZone ? Sign(push.y) : 0);
}

void SurfControllerNew::SpinAndGrab(Vector2 stick) {
    float& spin = surfer->aerialRotation;
    // Sideways pushes add up: at 0.5 a step, four steps reach the default limit of 2. Without one,
    // the spin loses 5% a step.
    spin = Clamp(stick.x == 0 ? spin * kSpinFade : spin + stick.x, -maxAerialRotation, maxAerialRotation);

    // The first grab is kept, so pushing the other way later doesn't change it here.
    if (surfer->grab == GrabMode::None && stick.y != 0) surfer->SetGrab(stick.y > 0 ? GrabMode::Front : GrabMode::Back);
    if (surfer->grab != GrabMode::None) {
        Run().RegisterEvent(surfer->grab == GrabMode::Front ? "AerialTrick_FrontGrab" : "AerialTrick_BackGrab");
    }
    inGameUIManager->UpdateGrabUI(surfer->grab, Sign(spin));
}

void SurfControllerNew::BalanceInTube() {
    float lean = 0;
    for (const auto& touch : Touches()) lean += InputHelper::GetNormalizedTouch(touch->Position()).x < 0.5f ? -1 : 1;
    // Fingers on opposite sides cancel out, and the clamp keeps two on one side from moving the
    // surfer faster than one.
    surfer->ChangePipeDistance(Clamp(lean, -1, 1) * Time::StepLength() * pipeHandlingFactor);
    move.pipeSurfTime += Time::StepLength();
}

}  // namespace driftline

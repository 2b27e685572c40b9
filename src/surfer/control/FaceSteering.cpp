/*
 * Turns the thumb's strokes into a wanted heading in each step that the surfer spends neither in
 * the air nor in the tube. SteerOnFace comes before UpdateSpeed: Swivel, the cutback and the push
 * away from the crest change currentSwivelAngle, then LimitSwivel clamps it and ApplyHeading hands
 * it to the surfer as desiredForward. The clamp follows the other changes because they may
 * overshoot the limits. Balance is shared with the speed code through behindSweetSpotTimer, which
 * is raised or cleared here and judged in UpdateBalance.
 */
#include "surfer/control/SurfControllerNew.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "surfer/body/Surfer.h"
#include "surfer/camera/FingerTrailCamera.h"
#include "surfer/tricks/Aerial.h"
#include "surfer/tricks/Pumping.h"
#include "surfer/tricks/SurfTrick.h"

namespace driftline {
namespace {

constexpr float kSwivelSweep = 0.1f;  ///< The share of the screen that a swivelling thumb covers in a second.
constexpr float kHardSwivel = 100;    ///< Degrees turned in a second and a half.
constexpr float kSwivelAfterCutback = 0.35f;
constexpr float kMaxSwivelTurnScale = 4;
constexpr float kReversalMove = 0.000125f;  ///< Screen heights times the step length.
constexpr float kRestingTurnRate = 0.9f;
constexpr float kRecoveringTurnSpeed = 150;
constexpr float kCrestPush = 150;      ///< Degrees per second, at the least.
constexpr float kLimitRelaxRate = 15;  ///< Degrees per second.
constexpr float kStalledDistance = 1.75f;
constexpr float kIdleLane = 6;
constexpr float kTakeOffRelaxRate = 1.5f;

}  // namespace

/// A scripted trick steers for as long as it can't be interrupted.
bool SurfControllerNew::CanSwivel() const {
    const bool isScripted = surfer->currentTrick && !surfer->currentTrick->canInterrupt;
    return !surfer->moveToLane && !goToAerialPressed && !isScripted && surfer->surfMode == SurfMode::Surfing;
}

// A finger resting on the screen isn't enough: its recent sweep must be wide, and the turn scale
// must be above 1.
bool SurfControllerNew::IsSwiveling() const {
    return CanSwivel() && thumb.movementTouchID && thumb.moveTouchAmp > kSwivelSweep &&
           surfer->rotationParamScale.value > 1;
}

// The history adds up absolute turns, so 50 degrees down and 60 back up count as 110 and pass the
// threshold.
bool SurfControllerNew::IsSwivelingHard() const {
    return IsSwiveling() && SwivelAmplitudeHistory() > kHardSwivel;
}

void SurfControllerNew::SteerOnFace() {
    pointsToJump += Time::StepLength() * pointsToJumpPerSecond;
    timeAtAerialStart_.reset();
    // While an aerial is armed, ApproachLip takes over the whole step, and neither the limits nor
    // the heading below are applied.
    if (goToAerialPressed) return ApproachLip();
    if (surfer->currentTrick == aerial && aerial->canInterrupt) surfer->StopTrick();

    const float lane = surfer->currentCrestDistance;
    // With lanes from 2 to 10, a distance of 1 gives 1, 12 gives -1 and 5 gives 0.
    outsideSwivelBounds_ = (lane < minCrestDistance) - (lane > maxCrestDistance);
    if (thumb.movementTouchID && CanSwivel() && !surfer->IsPumping()) {
        Swivel();
        ReadCutbackFlicks();
    } else {
        RelaxTurnRate();
    }
    EvaluateChain(false, false);
    if (!JustReversed()) KeepWithinLanes();
    // On the first step after an aerial, the angle is taken from the board itself, which discards
    // what the thumb added above.
    if (lastSurfMode_ == SurfMode::Aerial) currentSwivelAngle = HeadingAngle();
    if (turnBack.cutbackExtraAngle > 0 && !surfer->IsPumping()) {
        StepCutback();
    } else if (turnBack.cutbackExtraAngle < 0) {
        EndCutback();
    }
    LimitSwivel();
    if (CanSwivel()) ApplyHeading();
}

/// A moving thumb both turns the board and lets it turn faster.
void SurfControllerNew::Swivel() {
    // For a moment after a cutback starts, strokes don't steer, so the flick that began it isn't
    // also read as a swivel.
    if (Time::RealNow() - turnBack.cutbackStartTime <= kSwivelAfterCutback) return;
    const float step = Time::StepLength();
    // The step length enters here and again below. At a step of 0.02, a drag of 1% of the screen
    // height makes a stroke of 0.0002, which passes kReversalMove and adds 0.04 to the turn scale.
    const float stroke = std::abs(thumb.moveTouchDeltaY) / Screen::kHeight * step;
    const float turnScale = surfer->rotationParamScale.value + stroke * 10000 * step;
    surfer->SetRotationSpeedAllParams(IsTurnedBack() ? turnScale : Clamp(turnScale, 1, kMaxSwivelTurnScale), 0.2f);
    currentSwivelAngle -= thumb.moveTouchDeltaY * touchDeltaSwivelInfluence * step;

    // A turn that changes direction under a strong enough stroke earns points toward the next
    // aerial, in proportion to the turning speed.
    if (stroke > kReversalMove && Sign(lastRotationSpeed_) != Sign(surfer->currentRotationSpeed)) {
        pointsToJump += std::abs(surfer->currentRotationSpeed) * pointsToJumpFromSwivel * step;
        Log::Trace("Swivel inversed!");
    }
}

void SurfControllerNew::RelaxTurnRate() {
    const SpringVariable& scale = surfer->rotationParamScale;
    // Swivel passes a rate of 0.2; at 0.2 more per second it takes 3.5 seconds without a swivel to
    // get back to 0.9.
    if (scale.rateUp >= kRestingTurnRate) return;
    surfer->SetRotationSpeedAllParams(scale.value,
                                      std::min(scale.rateUp + 0.2f * Time::StepLength(), kRestingTurnRate));
}

/// Running out onto the flats costs balance; at the crest the board is turned down by itself.
void SurfControllerNew::KeepWithinLanes() {
    const float step = Time::StepLength();
    // Heading farther out lets the timer run toward a fall, unless the board is turning fast
    // enough. Heading back in clears it.
    if (outsideSwivelBounds_ < 0 && dotPointDown > 0) {
        SetWaterJet(false);
        if (surfer->currentRotationSpeed < kRecoveringTurnSpeed) speed.behindSweetSpotTimer += step;
    } else if (outsideSwivelBounds_ < 0) {
        speed.behindSweetSpotTimer = 0;
    } else if (outsideSwivelBounds_ > 0 && dotPointDown < 0) {
        // dotPointDown is negative here, so the push grows with the climb: at -0.5 it is 225
        // degrees per second, and straight up it is 300.
        const float push = (1 - dotPointDown) * kCrestPush * step;
        surfer->SetRotationSpeedAllParams(Clamp(surfer->rotationParamScale.value + push * 0.15f, 1, 12), -dotPointDown);
        currentSwivelAngle += push;
        SetWaterJet(false);
    }
}

void SurfControllerNew::LimitSwivel() {
    // A cutback widens the upper limit alone. With a working angle of 60, a compensation of 10 and
    // an extra angle of 90, the range is -70 to 140.
    currentSwivelAngle = Clamp(currentSwivelAngle, -swivelMaxWorkingAngle_ - swivelVisualAngleCompensation,
                               swivelMaxWorkingAngle_ - swivelVisualAngleCompensation + turnBack.cutbackExtraAngle);
    // PushThroughTakeOff holds speedXInfluence at 1.2, so its relaxing waits until the take-off is
    // over.
    if (surfer->IsTakingOff()) return;

    const bool isIdle = ShouldPassivelyLooseSpeed() && !thumb.movementTouchID && SwivelAmplitudeHistory() < kHardSwivel;
    if (isIdle) {
        if (surfer->currentCrestDistance * surfer->WaveScale().x < kStalledDistance) surfer->MoveToDistance(kIdleLane);
        return;
    }
    // CanSwivel refuses to steer while this is set, so it has to be cleared as soon as the surfer
    // stops idling.
    surfer->moveToLane = false;
    swivelMaxWorkingAngle_ = MoveTowards(swivelMaxWorkingAngle_, swivelMaxAngle, kLimitRelaxRate * Time::StepLength());
    RelaxTakeOffFactor();
}

void SurfControllerNew::ApplyHeading() {
    if (surfer->IsPumping()) currentSwivelAngle = Pumping::kAngle;
    surfer->desiredForward = AngleAxis(currentSwivelAngle, kUp) * kForward;
    SetWaterJet(IsSwiveling(), thumb.moveTouchAmp * thumb.moveTouchSpeed / Screen::kHeight);
    if (IsSwivelingHard()) speed.behindSweetSpotTimer = 0;
}

void SurfControllerNew::RelaxTakeOffFactor() {
    float& factor = surfer->speedXInfluence;
    // The snap to 1 is for growing values only; without this check a factor coming down from 1.2
    // would jump at once.
    const bool isGrowing = factor < 1;
    factor = MoveTowards(factor, 1, kTakeOffRelaxRate * Time::StepLength());
    if (isGrowing && factor > 0.9f) factor = 1;
}

void SurfControllerNew::SetWaterJet(bool active, float force) {
    if (fingerCam) fingerCam->SetWaterJet(active, force);
}

}  // namespace driftline

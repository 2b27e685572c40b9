/*
 * Carries a cutback from the sideways flick that starts it to the award at its end.
 * ReadCutbackFlicks sets cutbackExtraAngle and speeds the turn, StepCutback decides when TurnBack
 * swings the board home, and EndCutback clears the state and scores. Once the swing is complete,
 * hasReversedCutback holds off new cutbacks and further turning back until EndCutback resets it.
 */
#include "surfer/control/SurfControllerNew.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "surfer/body/Surfer.h"
#include "surfer/host/RunHost.h"

namespace driftline {
namespace {

// A frame's move, as a share of the screen's width.
constexpr float kCutbackFlick = 0.015f;
constexpr float kReversalFlick = 0.03f;

constexpr float kFarthestStart = 10;        ///< From the crest.
constexpr float kFastestCounterTurn = 100;  ///< Turning up the face faster than this, a flick is ignored.
constexpr float kWidestAngle = 160;
constexpr float kTurnedBackAngle = 25;
constexpr float kRestartSeconds = 2;
constexpr float kJustReversedSeconds = 1.25f;
constexpr float kTurningSeconds = 0.5f;  ///< After this the board comes back by itself.

constexpr float kCos30 = 0.8660254f;
constexpr float kCos75 = 0.25881907f;
constexpr float kCos120 = -0.50000006f;

float Since(float realTime) {
    return Time::RealNow() - realTime;
}

}  // namespace

bool SurfControllerNew::CanTurnBack() const {
    // True while the board heads no more than 30 degrees up the face and still forward along the
    // wave.
    return dotPointDown > kCos120 && dotForward > 0;
}

bool SurfControllerNew::JustReversed() const {
    // Both times start at minus infinity, so before the first cutback the elapsed time is infinite
    // and the answer is false.
    return Since(std::max(turnBack.cutbackStartTime, turnBack.reverseCutbackTime)) < kJustReversedSeconds;
}

bool SurfControllerNew::IsTurnedBack() const {
    return turnBack.cutbackExtraAngle > kTurnedBackAngle && dotForward < 0;
}

void SurfControllerNew::ReadCutbackFlicks() {
    const float flick = thumb.moveTouchDeltaX / Screen::Width();
    const bool canCutBack = CanTurnBack() && surfer->currentRotationSpeed >= -kFastestCounterTurn &&
                            !turnBack.hasReversedCutback && surfer->currentCrestDistance < kFarthestStart;
    if (canCutBack && flick < -kCutbackFlick) {
        // The two-second limit covers only the start time, the recorded flick, the forced
        // direction and the event; each qualifying step still updates the angle and the turn.
        if (Since(turnBack.cutbackStartTime) > kRestartSeconds) {
            turnBack.cutbackStartTime = Time::RealNow();
            turnBack.lastBigDelta = flick;
            surfer->ForceRotationDirDown(1);
            Run().RegisterEvent("CutbackStart");
        }
        // With the defaults, a flick of -0.05 allows 0.05 * 1.5 * 750 = 56.25 extra degrees, and
        // the cap is 160 - 25 = 135.
        turnBack.cutbackExtraAngle = Clamp(-flick * touchDeltaCutbackInfluence * 750, 0, kWidestAngle - swivelMaxAngle);
        QuickenTurn(flick, 15000);
    } else if (flick > kReversalFlick && turnBack.cutbackExtraAngle > 0) {
        if (Since(turnBack.reverseCutbackTime) > kRestartSeconds) {
            turnBack.reverseCutbackTime = Time::RealNow();
            turnBack.lastBigDelta = flick;
            surfer->ForceRotationDirDown(-1);
        }
        QuickenTurn(flick, 25000);
    }
}

void SurfControllerNew::QuickenTurn(float flick, float gain) {
    const float step = Time::StepLength();
    // The step length enters twice: a flick of 0.05 with a gain of 15000 and a 0.02-second step
    // gives 22.5 * 0.02 = 0.45.
    const float boost = std::abs(flick * step * touchDeltaCutbackInfluence * gain) * step;
    surfer->SetRotationSpeedAllParams(Clamp(surfer->rotationParamScale.value + boost, 1, 25), 0.1f);
    currentSwivelAngle += std::abs(thumb.moveTouchDeltaX) * cutbackAngleSpeed * step;
}

void SurfControllerNew::StepCutback() {
    float& turnSpeed = surfer->currentRotationSpeed;
    if (!turnBack.hasReversedCutback) {
        // A turn that would go right round is caught before the board points up the face again.
        if (dotPointDown < kCos75 && dotForward < 0 && turnSpeed > 400) {
            const float before = std::exchange(currentSwivelAngle, currentSwivelAngle - 250 * Time::StepLength());
            turnSpeed *= 0.8f;
            surfer->SetRotationSpeedAllParams(4, 0.3f);
            Log::Trace("ATINGIU - last: {} | after: {}", before, currentSwivelAngle);
        }
        if (Since(turnBack.cutbackStartTime) > kTurningSeconds || (turnSpeed < 50 && dotForward < 0)) TurnBack();
    }
    // turnSpeed refers to the surfer's own field, so this sees a reversal that TurnBack has just
    // made. Only the first such heading is kept as the apex.
    if (angularMovementDelta_ < 0 && turnSpeed < 0 && !turnBack.dotForwardAtCutbackApex) {
        turnBack.dotForwardAtCutbackApex = dotForward;
    }
}

/// Swings the board back along the wave, the harder the farther round it is.
void SurfControllerNew::TurnBack() {
    if (dotForward >= kCos30) {
        turnBack.hasReversedCutback = true;
        turnBack.cutbackExtraAngle = -1;
        return;
    }
    const float angle = HeadingAngle();
    const float share = Clamp01(angle / 180);
    // At 90 degrees and a 0.02-second step this takes off 45. The floor of 1 keeps the extra angle
    // positive until the board is within 30 degrees of forward, when it becomes -1.
    turnBack.cutbackExtraAngle = Clamp(turnBack.cutbackExtraAngle - angle * 25 * Time::StepLength(), 1, 180);
    surfer->ForceRotationDirDown(-1);
    // Negative speeds turn up the face, so the upper bound of 0 stops any remaining downward turn
    // at once.
    surfer->currentRotationSpeed = Clamp(surfer->currentRotationSpeed - 75 * share, -450, 0);
    surfer->SetRotationSpeedAllParams(8 * share, 0.3f);
    Log::Trace("TURN BACK NORM: {} | cutbackExtra: {} | surferRotation: {}", share, turnBack.cutbackExtraAngle,
               surfer->currentRotationSpeed);
}

/// It counts as a move only if the board went past square to the wave.
void SurfControllerNew::EndCutback() {
    const float apex = std::exchange(turnBack.dotForwardAtCutbackApex, {}).value_or(1);
    turnBack.cutbackExtraAngle = 0;
    turnBack.hasReversedCutback = false;
    speed.loseSpeedForce = 0;
    // A missing apex counts as 1 and leaves here too. The resets above come first, so that a
    // cutback without an award still clears its state.
    if (apex >= 0) return;

    if (waveTSpeed < 0) {
        waveTSpeed *= 0.2f;
        turnBack.cutbackEndTime = Time::RealNow();
    }
    if (std::abs(surfer->currentRotationSpeed) > 300) {
        surfer->currentRotationSpeed *= 0.45f;
        currentSwivelAngle = 5;
    }
    move.currentScoreMove = ScoreMoveType::CUTBACK;
    turnBack.cutbackDotForScore = apex;
    // Half of what a jump needs: 25 points with the default of 50.
    pointsToJump += pointsNeededToJumpAgain * 0.5f;
    Run().RegisterEvent("CutbackEnd");
}

}  // namespace driftline

/*
 * Holds what the tricks share: the checks of wave height before and during a run, steering with
 * the trick's own drift, scoring, and the emergency stop below the crest.
 */
#include "surfer/tricks/SurfTrick.h"

#include "engine/core/Log.h"
#include "surfer/body/Surfer.h"
#include "surfer/host/RunHost.h"

namespace driftline {
namespace {

constexpr float kContinueMargin = 1.5f;  ///< Once it may be interrupted, a trick needs a wave this much higher.
constexpr float kCrestDanger = 3;
constexpr float kSteepBank = 0.25f;
constexpr float kEscapeTurn = 4;

}  // namespace

bool SurfTrick::CanRun(const Surfer& surfer) const {
    return !IsCrestBelow(surfer, 1);
}

// Until the trick allows interruption, it goes on however low the wave gets.
bool SurfTrick::ShouldContinueToRun(const Surfer& surfer) const {
    return !canInterrupt || !IsCrestBelow(surfer, kContinueMargin);
}

// With a minimum of 0.5 and a y scale of 4, a trick starts on a crest of at least 2, but once
// interruptible needs 3 to go on.
bool SurfTrick::IsCrestBelow(const Surfer& surfer, float margin) const {
    return abortTrickMinCrestHeight > 0 &&
           surfer.GetCrestPos().y < abortTrickMinCrestHeight * surfer.WaveScale().y * margin;
}

Drift SurfTrick::TrickDrift() const {
    return {RunOnPhysics(), zDisplacementFront, zDisplacementBack, displacementRelativeToDirection};
}

SequenceHandle SurfTrick::PointTo(Surfer& surfer, Vector3 direction, float tolerance, float stableTime) const {
    return surfer.PointTo(Normalized(direction), tolerance, stableTime, TrickDrift());
}

void SurfTrick::RunScore(Surfer& surfer, float multiplier) const {
    if (scoreType != Score::None && scoreMultiplier > 0) surfer.Run().AddScore(scoreType, scoreMultiplier * multiplier);
}

void SurfTrick::StopBelowCrest(Surfer& surfer, const char* complaint) {
    // Either sign is enough: a heading with negative x, toward the crest, or a board already
    // banked that way.
    const bool isClimbing = surfer.desiredForward.x < 0 || surfer.Object().Up().x > kSteepBank;
    if (!isClimbing || surfer.GetDistanceToCrest() >= kCrestDanger) return;
    Log::Error("{}", complaint);
    surfer.SetRotationSpeedScaleFeedback(kEscapeTurn);
    surfer.StopTrick();
}

}  // namespace driftline

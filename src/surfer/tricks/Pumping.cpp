/*
 * Brings the surfer to his lane when he is too far from the crest or almost on it, then holds one
 * heading at full pump until the time is up.
 */
#include "surfer/tricks/Pumping.h"

#include "engine/assets/RegisterAsset.h"
#include "engine/core/Time.h"
#include "surfer/body/Surfer.h"

namespace driftline {
namespace {

constexpr float kNearestLane = 0.5f;
constexpr float kFullPump = 2;

}  // namespace

REGISTER_ASSET(Pumping)

Sequence Pumping::RunTrick(Surfer& surfer) {
    canInterrupt = true;
    // Taken before the lane change, which therefore uses up part of `duration`.
    const float start = Time::Now();
    if (surfer.currentCrestDistance > minimumDistance || surfer.currentCrestDistance < kNearestLane) {
        surfer.MoveToDistance(minimumDistance);
        while (surfer.moveToLane) co_await Wait::Frame();
    }
    surfer.desiredForward = AngleAxis(kAngle, kUp) * kForward;
    surfer.SetPumping(kFullPump);
    while (duration == 0 || Time::Now() - start < duration) {
        surfer.DisplaceZ(TrickDrift());
        co_await Wait::Frame();
    }
}

// Also runs when the trick is stopped midway, where the loop can't clear the pump itself.
void Pumping::WrapupTrick(Surfer& surfer) {
    surfer.SetPumping(0);
}

}  // namespace driftline

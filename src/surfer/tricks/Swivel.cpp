/*
 * Swings the surfer from one side of straight ahead to the other, waiting for each heading, and
 * ends facing forward.
 */
#include "surfer/tricks/Swivel.h"

#include "engine/assets/RegisterAsset.h"
#include "surfer/body/Surfer.h"

namespace driftline {
namespace {

constexpr float kRoomToTurnUp = 4;

}  // namespace

REGISTER_ASSET(Swivel)

Sequence Swivel::RunTrick(Surfer& surfer) {
    canInterrupt = true;
    // A positive side turns down the face, so a surfer with less than 4 of room above him doesn't
    // begin by climbing.
    float side = surfer.currentCrestDistance < kRoomToTurnUp ? 1 : -1;
    if (minimumDistance > 0) {
        surfer.MoveToDistance(minimumDistance);
        while (surfer.moveToLane) co_await Wait::Frame();
    }
    // Two turns make a swivel, so 5 gives 10; 0 or less never ends by itself.
    for (int turn = 0; nSwivels <= 0 || turn < 2 * nSwivels; ++turn, side = -side) {
        if (side < 0) surfer.SetRotationSpeedScaleFeedback(1);
        const Vector3 heading = AngleAxis(side * swivelAngle, kUp) * kForward;
        co_await PointTo(surfer, heading);
    }
    co_await PointTo(surfer, kForward);
}

void Swivel::WrapupTrick(Surfer& surfer) {
    surfer.desiredForward = kForward;
}

}  // namespace driftline

/*
 * Steers the surfer through a fixed chain of headings, each awaited before the next. He first
 * makes room below the crest if asked to, climbs, turns back and snaps forward again, then returns
 * to the distance measured at the start. The turn can't be interrupted before the return, and it
 * may be scored from the snap onward.
 */
#include "surfer/tricks/Cutback.h"

#include "engine/assets/RegisterAsset.h"
#include "surfer/body/Surfer.h"

namespace driftline {
namespace {

constexpr float kHeadingUp = -0.1f;
constexpr float kNearestStart = 1.5f;

}  // namespace

REGISTER_ASSET(Cutback)

Sequence Cutback::RunTrick(Surfer& surfer) {
    canCountAsScore = false;
    canInterrupt = false;
    const float initialDistance = surfer.GetDistanceToCrest();
    const Vector3 downFace{attackAngleMagnitude, 0, 1};
    const Vector3 upFace{-attackAngleMagnitude, 0, 1};

    const float room = cutbackMinDistanceToCrestFactor * surfer.WaveScale().x;
    if (room > 0 && initialDistance < room) {
        co_await PointTo(surfer, downFace);
        while (surfer.GetDistanceToCrest() < room) co_await Wait::Step();
    }
    // Negative x points at the crest. The default approach normalizes to an x of -0.6, so a surfer
    // already climbing like that skips it and its waits.
    if (surfer.Pivot().Forward().x > kHeadingUp) {
        co_await PointTo(surfer, upFace);
        if (attackAngleHold > 0) co_await Wait::Seconds(attackAngleHold);
        for (const float start = StartDistance(surfer); surfer.GetDistanceToCrest() > start;) co_await Wait::Step();
    }

    co_await PointTo(surfer, cutbackAngle, kRoughly);
    if (useSecondCutbackAngle) co_await PointTo(surfer, secondCutbackAngle);
    if (backDirectionTime > 0) co_await Wait::Seconds(backDirectionTime);

    canCountAsScore = true;
    surfer.SetRotationParams(snapRotationParams);
    if (useSecondCutbackAngle) co_await PointTo(surfer, cutbackAngle);
    co_await PointTo(surfer, kForward);

    surfer.SetRotationParams(returnRotationParams);
    canInterrupt = true;
    surfer.MoveToDistance(initialDistance);
    while (surfer.moveToLane) co_await Wait::Frame();
    co_await PointTo(surfer, kForward, kExactly, 0.5f);
}

// With a wave scale of 2 and a factor of -1, a surfer 6 from the crest starts at 6 - 2 = 4. A
// factor of 0 gives the largest float, which ends the caller's wait at once.
float Cutback::StartDistance(const Surfer& surfer) const {
    const float distance = cutbackStartDistanceToCrestFactor * surfer.WaveScale().x;
    if (distance == 0) return kFloatMax;
    return distance > 0 ? distance : std::max(surfer.GetDistanceToCrest() + distance, kNearestStart);
}

}  // namespace driftline

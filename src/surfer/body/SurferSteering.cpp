/*
 * Decides where the surfer heads and how he moves along the wave. Heading requests are only stored
 * here, and the physics step turns the board toward them. Movement along the wave is a change of
 * wave time, from which the board's z position is later taken. A shared scale for the rotation
 * parameters can be set sharper or gentler for a while and then eases toward its target.
 */
#include "surfer/body/Surfer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "ocean/WaveAnimation.h"
#include "ocean/WaveGenerator.h"

namespace driftline {
namespace {

constexpr float kWaveTimePerSpeed = 0.2f;
// The share of the way back within the shape's limits that a step takes.
constexpr float kPullFromShoulder = 0.1f;
constexpr float kPullFromCurl = 0.025f;
constexpr float kGentleTurnsAfterRise = 2.5f;  ///< Seconds.
constexpr float kForcedTurnSeconds = 0.5f;

float Elapsed(const Drift& drift) {
    // Must match the wait used by PointToCR, or the elapsed time would be counted at the wrong
    // rate.
    return drift.runOnPhysics ? Time::StepLength() : Time::Delta();
}

}  // namespace

void Surfer::MoveToDistance(float dist, float aggressionFactor) {
    desiredCrestDistance = dist;
    moveToLane = true;
    // A target nearer the crest gives a negative x: from 30 to 20 with a factor of 0.5 the heading
    // is (-0.5, 0, 1) before normalizing. PlaceOnFace ends the move once the surfer is close
    // enough.
    desiredForward = Normalized(Vector3(currentCrestDistance > dist ? -moveToLaneFactor : moveToLaneFactor, 0, 1));
    rotationParamScale.value = aggressionFactor;
    rotationParamScale.SetTargetValue(1);
    rotationParamScale.SetRate(0.5f);
}

SequenceHandle Surfer::PointTo(Vector3 direction, float tolerance, float stableTime, Drift drift) {
    return StartSequence(PointToCR(direction, tolerance, stableTime, drift));
}

Sequence Surfer::PointToCR(Vector3 direction, float tolerance, float stableTime, Drift drift) {
    desiredForward = direction;
    const Wait next = drift.runOnPhysics ? Wait::Step() : Wait::Frame();
    for (float left = stableTime; left >= 0;) {
        DisplaceZ(drift);
        // Any moment outside the tolerance restarts the full wait. The test reads the shared
        // heading, so a heading set meanwhile by other code becomes the one waited for.
        left = Dot(desiredForward, ForwardXZ()) < tolerance ? stableTime : left - Elapsed(drift);
        co_await next;
    }
}

void Surfer::DisplaceZ(const Drift& drift) {
    const float along = ForwardXZ().z;
    const float rate = along > 0 ? drift.zForward : drift.zBack;
    // With the relative option, heading back makes the factor negative and so reverses the drift.
    // A heading of 0.5 and a forward rate of 0.2 lower the wave time by 0.1 per second.
    waveT -= (drift.displacementRelativeToDirection ? along : 1) * rate * Elapsed(drift);
}

void Surfer::InfluenceForwardSpeed(float speed) {
    // A speed of 10 held for one second lowers the wave time by 2.
    waveT -= Time::Delta() * speed * kWaveTimePerSpeed;
    if (waveTLimit_) waveT = Clamp(waveT, waveTLimit_->x, waveTLimit_->y);

    const WaveAnimation& shape = *ocean->WaveFinal();
    if (!shape.enableLimitT) return;
    // Unlike the clamp above, the shape's limits pull softly: at 0.1 with a lower limit of 0.2,
    // one call moves the time to 0.11.
    if (waveT < shape.limitsT.x) waveT = Lerp(waveT, shape.limitsT.x, kPullFromShoulder);
    if (waveT > shape.limitsT.y) waveT = Lerp(waveT, shape.limitsT.y, kPullFromCurl);
}

void Surfer::SetWaveLimit(bool enable, Vector2 limit) {
    waveTLimit_.reset();
    if (enable) waveTLimit_ = limit;
}

void Surfer::SetRotationSpeedAllParams(float rotationSpeed, float rate) {
    // Requests made during take-off or within 2.5 seconds of the rise are dropped, not delayed.
    if (IsTakingOff(kGentleTurnsAfterRise)) return;
    rotationParamScale.value = rotationSpeed;
    rotationParamScale.SetRate(rate);
}

void Surfer::SetRotationSpeedScaleFeedback(float scale) {
    rotationParamScale.value = scale;
    rotationParamScale.SetTargetValue(1);
    rotationParamScale.SetRate(0.9f);
    rotationParamScale.mode = SpringVariable::Mode::Feedback;
}

Sequence Surfer::ForceRotationDownCR(float dir) {
    forceRotationDir = dir;
    for (const float start = Time::RealNow(); Time::RealNow() - start < kForcedTurnSeconds;) {
        Log::Trace("Rotation Forced: {}", forceRotationDir);
        co_await Wait::Frame();
    }
    // Drops a request that no physics step has used by now.
    forceRotationDir = 0;
}

}  // namespace driftline

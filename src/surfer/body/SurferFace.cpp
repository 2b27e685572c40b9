/*
 * Moves the surfer over the face of the wave, one physics step at a time. Heading drives the speed
 * across the wave, and that speed changes the distance from the crest; the crest, this distance
 * and the wave time then give the position. The board is turned and placed first and tilted last,
 * because the tilt depends on how deep its floaters lie at the new place. Steering elsewhere only
 * needs to set a desired heading, which the turn here follows.
 */
#include "surfer/body/Surfer.h"

#include "engine/core/Time.h"
#include "framework/math/MathHelpers.h"
#include "framework/math/QKDebug.h"
#include "ocean/WaveGenerator.h"

namespace driftline {
namespace {

constexpr float kBehindCrestLimit = 0.025f;
constexpr float kLaneTolerance = 0.5f;
constexpr float kTeleportHeight = 2;  ///< A rise of more than this in one step went through the lip.
constexpr float kSeaFloor = -10;

constexpr float kFloaterDeadZone = 0.1f;  ///< A floater this near an axis doesn't tilt the board about it.
constexpr float kMaxPitch = 85;
constexpr float kMaxRoll = 60;
constexpr float kPitchResponse = 0.25f;  ///< Shares per step.
constexpr float kLeanResponse = 0.1f;
constexpr float kHardTurnSpeed = 50;
constexpr float kNearlyAhead = 0.95f;

float Side(float offset) {
    return std::abs(offset) < kFloaterDeadZone ? 0 : Sign(offset);
}

/// The rate at which a floater at this depth lifts its end of the board.
float Lift(float depth, const AngleParams& params) {
    // Positive when the floater is under water. Within the threshold it gives no push, so small
    // ripples don't rock the board.
    return std::abs(depth) > params.depthThreshould ? Sign(depth) * params.speed : 0;
}

}  // namespace

void Surfer::StepSurfing() {
    if (surfMode != SurfMode::FinishedHeat) {
        AdvanceAcrossWave();
        TestPipeEntry();
        if (motion.behindCrestTimeFactor > kBehindCrestLimit && !currentTrick) Wipeout(WipeoutReason::BehindCrest);
    }
    PlaceOnFace();
    // The comparison needs the position from before this step, so lastSurferPos must not be
    // refreshed until it is done.
    if (Position().y - motion.lastSurferPos.y > kTeleportHeight) Wipeout(WipeoutReason::TeleportedToTopOfWave);
}

void Surfer::AdvanceAcrossWave() {
    const float step = Time::StepLength();
    // Drag is applied per step, so the top speed depends on the step length. With a drag of 0.95,
    // an acceleration of 15, steps of 0.02 seconds and a heading straight along x, the speed
    // settles at 0.3 / 0.05 = 6, well under a limit of 15.
    speedX = Clamp(speedX * dragSpeedX + ForwardXZ().x * accelerationX * step, -maxSpeedX, maxSpeedX);
    currentCrestDistance += speedX * speedXInfluence * step;
}

void Surfer::PlaceOnFace() {
    const Vector3 crest = GetCrestPos();
    Pivot().SetRotation(TurnToDesiredForward(desiredForward));
    // The old height is passed in because floating closes the gap from there; x and z are computed
    // afresh.
    Object().SetPosition(MakeBoardFloat({crest.x + currentCrestDistance, Position().y, ocean->GetZ(waveT)}));
    UpdatePitchRoll();

    if (!moveToLane) return;
    QKDebug::DrawPoint(crest + kRight * desiredCrestDistance, 5, {0, 1, 0, 1}, 0.1f);
    if (std::abs(currentCrestDistance - desiredCrestDistance) < kLaneTolerance) {
        moveToLane = false;
        desiredForward = kForward;
    }
}

/// It always accelerates toward the target's side, so the heading weaves about the target. That is where a rider
/// who holds a line gets his speed from.
Quaternion Surfer::TurnToDesiredForward(Vector3 targetDirection) {
    const Vector3 target = Normalized(ProjectOnPlane(targetDirection, kUp));
    // A forced side overrides the target for a single step, then is cleared.
    const float side = forceRotationDir != 0 ? forceRotationDir : MathHelpers::Sign0(Dot(target, Pivot().Right()));
    forceRotationDir = 0;

    // Speed left over from a turn the other way is scaled by the drag before the new push is
    // added.
    if (side * currentRotationSpeed < 0) currentRotationSpeed *= rotationParams.RotationDrag();
    const float limit = GetMaxRotationSpeed();
    currentRotationSpeed =
        Clamp(currentRotationSpeed + side * GetRotationAcceleration() * Time::StepLength(), -limit, limit);
    // Multiplying from the left turns about world up, so pitch and roll carry over. At 90 degrees
    // per second a step of 0.02 seconds turns 1.8 degrees.
    return AngleAxis(currentRotationSpeed * Time::StepLength(), kUp) * Pivot().Rotation();
}

Vector3 Surfer::MakeBoardFloat(Vector3 position) const {
    // The search starts far below and goes up, whatever the board's own height. A damping of 0.8
    // closes a fifth of the gap; 0 puts the board on the surface at once.
    const float surface = ocean->GetY({position.x, kSeaFloor, position.z}, kUp);
    position.y += (surface - position.y) * (1 - dampeningFloating);
    return position;
}

// Empty within about 18 degrees of the target, else signed, positive to the right. An alignment of
// 0.9 gives 0.4, and 0.75 or less gives the full 1.
std::optional<float> Surfer::TurnDemand() const {
    const Vector3 heading = ForwardXZ();
    const float alignment = Dot(heading, desiredForward);
    if (alignment >= kNearlyAhead) return {};
    return Sign(Cross(heading, desiredForward).y) * Clamp01((1 - alignment) * 4);
}

void Surfer::UpdatePitchRoll() {
    SceneObject& pivot = Pivot();
    float pitchRate = 0;
    float rollRate = 0;
    for (size_t i = 1; i < floaters.size(); ++i) {
        const float depth = ocean->GetDepth(floaters[i]->Position(), -floaters[i]->Up());
        const Vector3 offset = floaters[i]->Position() - floaters[0]->Position();
        // A submerged floater ahead of the reference lowers the pitch angle, which raises the
        // nose; one behind does the opposite.
        pitchRate -= Side(Dot(offset, pivot.Forward())) * Lift(depth, pitchParams);
        rollRate += Side(Dot(offset, pivot.Right())) * Lift(depth, rollParams);
    }

    const Vector3 euler = pivot.EulerAngles();
    const float pitch = DeltaAngle(0, euler.x);
    const float newPitch = Clamp(pitch + pitchRate * Time::StepLength(), -kMaxPitch, kMaxPitch);
    float roll = Clamp(DeltaAngle(0, euler.z) + rollRate * Time::StepLength(), -kMaxRoll, kMaxRoll);
    if (std::abs(currentRotationSpeed) >= kHardTurnSpeed) {
        // A fast turn banks the board into it by a tenth of the gap per step. Slower turns bank by
        // demand instead, and near the target the floaters alone set the roll.
        roll = Lerp(roll, Clamp(-currentRotationSpeed, -rollParams.maxAngle, rollParams.maxAngle), kLeanResponse);
    } else if (const std::optional<float> demand = TurnDemand()) {
        roll = Lerp(roll, -*demand * rollParams.maxAngle, kLeanResponse);
    }
    // Only a quarter of the pitch change is taken, while roll keeps its full change. The yaw is
    // the one the turn has just set.
    pivot.SetEulerAngles({Lerp(pitch, newPitch, kPitchResponse), euler.y, roll});
}

}  // namespace driftline

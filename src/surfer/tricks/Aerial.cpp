/*
 * Runs an aerial as one sequence: gain distance if needed, point at the lip, wait for it, launch,
 * fly and land. The flight is simulated here step by step with its own gravity. Launch fixes the
 * starting velocity, the expected air time and the turn rate, Fly moves the surfer and decides
 * when he is down, and Turn rotates his pivot. They share aerialVelocity, which Launch must set
 * before Fly runs.
 */
#include "surfer/tricks/Aerial.h"

#include <array>
#include "engine/assets/RegisterAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "surfer/body/Surfer.h"
#include "surfer/camera/SurfCamera2.h"
#include "surfer/host/RunHost.h"

namespace driftline {
namespace {

/// By AerialType.
constexpr std::array kSources{Score::Aerial,    Score::AlleyOop,    Score::Superman,      Score::Backflip,
                              Score::SushiRoll, Score::BacksideAir, Score::BacksideKerup, Score::RodeoFlip};

constexpr float kAbortReach = 3;  ///< A wave that is too low is given up this near its crest.
constexpr float kClimbSampleReach = 1;
constexpr float kStalledClimb = 0.25f;  ///< Climbing more slowly, the surfer is as high as he will get.
constexpr float kShakeStrength = 30;
constexpr float kShakeSeconds = 0.125f;
constexpr float kWayOutAggression = 4;

// Angle 0 points along z and 90 along negative x, toward the lip; past 90 the z part turns
// negative, which Launch takes as a reversed flight.
Vector3 AttackVector(float degrees) {
    return {-std::sin(degrees * kDegToRad), 0, std::cos(degrees * kDegToRad)};
}

void Announce(Surfer& surfer, std::string_view event, AerialType type) {
    surfer.Run().RegisterEvent(event);
    surfer.Run().RegisterEvent("AerialTrick_" + EnumName(type));
}

}  // namespace

REGISTER_ASSET(Aerial)

Sequence Aerial::RunTrick(Surfer& surfer) {
    canCountAsScore = false;
    canInterrupt = true;
    const AerialParams* own = aerialParamsOverrides.Find(surfer.aerialType);
    const AerialParams params = own ? *own : defaultAerialParams;
    const Vector3 attackVector = AttackVector(params.attackAngle);

    if (NeedsRunUp(surfer, attackVector)) {
        surfer.MoveToDistance(startDistanceFromCrest);
        while (surfer.moveToLane) co_await Wait::Frame();
    }
    co_await PointTo(surfer, attackVector, kRoughly);
    UpdateScoreType(surfer);
    Log::Trace("wow: just set scoreType -> {}", EnumName(scoreType));
    if (preparationTime > 0) {
        while (IsShortOfLip(surfer, preparationTime)) co_await Wait::Step();
        surfer.PrepareLaunch(static_cast<int>(surfer.aerialType));
    }

    canInterrupt = false;
    if (surfer.aerialType == AerialType::AlleyOop) surfer.desiredForward = attackVector;
    // A running mean, seeded with the present climb: 2, then 4, then 6 gives 3, then 4. Steps
    // farther than 1 from the crest aren't counted, and a stalled climb ends the wait without
    // lowering the mean.
    float meanClimb = surfer.motion.computedSurferVelocity.y;
    for (float samples = 1; IsShortOfLip(surfer, 0);) {
        co_await Wait::Step();
        if (surfer.GetDistanceToCrest() >= kClimbSampleReach) continue;
        const float climb = surfer.motion.computedSurferVelocity.y;
        if (climb < kStalledClimb) break;
        meanClimb += (climb - meanClimb) / ++samples;
    }

    Flight flight = Launch(surfer, params, meanClimb);
    while (Fly(surfer, flight)) co_await Wait::Step();
    Land(surfer, flight);

    co_await PointTo(surfer, kForward, kExactly, 0.25f);
    if (startDistanceFromCrest > 0) {
        surfer.MoveToDistance(startDistanceFromCrest);
        while (surfer.moveToLane) co_await Wait::Frame();
    }
}

void Aerial::WrapupTrick(Surfer& surfer) {
    surfer.Land();
    surfer.MoveToDistance(startDistanceFromCrest, kWayOutAggression);
}

bool Aerial::ShouldContinueToRun(const Surfer& surfer) const {
    // The base class is asked only when he heads for the lip and is within reach of it; elsewhere
    // the trick goes on.
    const bool isAtLip = surfer.desiredForward.x < 0 && surfer.GetDistanceToCrest() <= kAbortReach;
    return !isAtLip || SurfTrick::ShouldContinueToRun(surfer);
}

void Aerial::UpdateScoreType(const Surfer& surfer) {
    // A negative type would become a huge index, so one comparison covers both ends, and a type
    // outside the table keeps the former score.
    const auto type = static_cast<size_t>(surfer.aerialType);
    if (type < kSources.size()) scoreType = kSources[type];
}

bool Aerial::NeedsRunUp(const Surfer& surfer, Vector3 attackVector) const {
    const bool isLinedUp =
        Dot(attackVector, surfer.Pivot().Forward()) > std::cos(dontForceDownturnTolerance * kDegToRad);
    return startDistanceFromCrest > 0 && !(dontForceDownturn && isLinedUp);
}

bool Aerial::IsShortOfLip(const Surfer& surfer, float seconds) const {
    // Either test ends the wait, so a slow surfer still gets past it on reaching the launch
    // offset.
    return ComputeTimeToCrest(surfer) > seconds &&
           surfer.GetDistanceToCrest() > crestLaunchOffset * surfer.WaveScale().x;
}

float Aerial::ComputeTimeToCrest(const Surfer& surfer) {
    const float distance = surfer.GetDistanceToCrest();
    return distance < 0 ? 0 : std::abs(distance / surfer.speedX);
}

float Aerial::ComputeAerialTime(const Surfer& surfer, Vector3 acceleration, Vector3 velocity, Vector3 position) const {
    const Vector3 crest = surfer.GetCrestPos();
    // Depth is negative above the water, so this lies halfway down from the crest's height to the
    // surface at the landing point.
    const float landingHeight = crest.y + 0.5f * surfer.GetDepth(crest + kRight * landDistance);
    // Solves height against time, and the later of the two crossings is the one on the way down.
    // With gravity 10, upward speed 5 and equal heights they are at 0 and 1 second.
    const float discriminant = velocity.y * velocity.y - 2 * acceleration.y * (position.y - landingHeight);
    // The arc never rises to the landing height; the huge time then makes the turn rate and the
    // drift past the crest practically nil.
    if (discriminant < 0) return kFloatMax;
    const float root = std::sqrt(discriminant);
    return std::max((root - velocity.y) / acceleration.y, (-root - velocity.y) / acceleration.y);
}

Aerial::Flight Aerial::Launch(Surfer& surfer, AerialParams params, float climbSpeed) {
    Flight flight{params, surfer.aerialType, landDistance * surfer.WaveScale().x};
    surfer.RunAerial(static_cast<int>(flight.type));
    Announce(surfer, "AerialLaunch", flight.type);
    surfer.Run().PlaySound("Whoosh");
    surfer.surfMode = SurfMode::Aerial;
    canCountAsScore = true;

    const Vector3 attack = AttackVector(params.attackAngle);
    // Either the climb measured on the wave, kept within limits, or a share of the fixed speed by
    // angle: all of it at 90 degrees, half at 30.
    const float upward = initialVelocityUseRealSpeedY ? Clamp(climbSpeed * initialVelocityScale.y,
                                                              initialVelocityLimitY.x, initialVelocityLimitY.y)
                                                      : -attack.x * initialVelocity * initialVelocityScale.y;
    aerialVelocity = {0, upward, attack.z * initialVelocity * initialVelocityScale.x};
    flight.aerialLandTime = ComputeAerialTime(surfer, -kUp * gravity, aerialVelocity, surfer.Position());

    // An alley-oop goes round the other way, and comes down tail first.
    const bool isReversed = attack.z < 0 || flight.type == AerialType::AlleyOop;
    const Vector3 mirror{-attack.x, 0, isReversed ? -attack.z : attack.z};
    // Opposite vectors give no usable cross product, so the turn is then about the surfer's own
    // up; every reversed flight is such a case.
    flight.rotationAxis = Dot(attack, mirror) < -0.9999f ? surfer.Pivot().Up() : Normalized(Cross(attack, mirror));
    const float turn = SignedAngle(attack, mirror, flight.rotationAxis);
    // At 60 degrees attack and mirror are 120 apart, so an air time of 2 seconds turns him by 60 a
    // second.
    flight.incRotation = (isReversed ? -std::abs(turn) : turn) / flight.aerialLandTime;

    SurfCamera2::SetMode(SurfCamera2::Mode::Trick);
    return flight;
}

bool Aerial::Fly(Surfer& surfer, Flight& flight) {
    const float step = Time::StepLength();
    const Vector3 fall = -kUp * gravity * step;
    // Taken before gravity is added, so that the peak is reported in a single step.
    const bool wasRising = aerialVelocity.y > 0;

    // Displaced by the velocity both before and after the step: twice as high and as far, in the same time.
    Vector3 position = surfer.Position() + (aerialVelocity + fall / 2.0f) * step;
    aerialVelocity += fall;
    position += (aerialVelocity + fall / 2.0f) * step;
    const float pastCrest = Lerp(0, flight.actualLandDistance, flight.aerialTime / flight.aerialLandTime);
    // The velocity has no x part, so this alone carries him over the crest: halfway through the
    // air time he is at least half the landing distance past it.
    position.x = std::max(position.x, surfer.GetCrestPos().x + pastCrest);
    surfer.Object().SetPosition(position);

    // The height tests wait for the descent, as just after launch he may still be low enough to
    // count as landed.
    if (aerialVelocity.y <= 0) {
        const float height = -surfer.GetDepth(position);
        if (wasRising) surfer.Run().RegisterEvent("AerialPeaked");
        if (height < heightLandCamera) SurfCamera2::SetMode(SurfCamera2::Mode::Game);
        if (height < heightAnimatorCancel) surfer.AerialEnd();
        if (height < heightToLand) return false;
        surfer.Run().RegisterEvent("AerialGoingDown");
    }
    if (flight.aerialTime <= flight.aerialLandTime) Turn(surfer, flight);
    flight.aerialTime += step;
    return true;
}

void Aerial::Turn(Surfer& surfer, const Flight& flight) const {
    const float step = Time::StepLength();
    // The left-hand factor turns about the axis fixed at launch; the spin below multiplies from
    // the right, about his own up.
    Quaternion rotation = AngleAxis(flight.incRotation * step, flight.rotationAxis) * surfer.Pivot().Rotation();
    if (flight.params.rotationSpeed != 0) {
        rotation *= AngleAxis(flight.params.rotationSpeed * surfer.aerialRotation * step, kUp);
        surfer.Run().AddScore(Score::AerialRotation, surfer.aerialRotation);
    }
    surfer.Pivot().SetRotation(rotation);

    const bool spinsBack = surfer.aerialRotation < 0 && surfer.aerialType == AerialType::Aerial;
    surfer.velocity.z = (spinsBack ? 1 : -1) * aerialVelocity.z * flight.params.scaleZ;
}

void Aerial::Land(Surfer& surfer, const Flight& flight) {
    Announce(surfer, "AerialLand", flight.type);
    // The height score is given the time in the air, not a measured height.
    surfer.Run().AddScore(Score::AerialHeight, flight.aerialTime);
    surfer.Land();
    SurfCamera2::ShakeCamera(kShakeStrength, kShakeSeconds);
    canInterrupt = true;
}

}  // namespace driftline

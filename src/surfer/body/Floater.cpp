/*
 * Integrates a vertical buoyancy force each step and turns the body by small amounts according to
 * which probes are under water. OnStep first refreshes the depth at the first probe through
 * LastSurface, then moves the body, then lets Tilt read the other probes at their new places.
 */
#include "surfer/body/Floater.h"

#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "ocean/WaveGenerator.h"

namespace driftline {
namespace {

constexpr float kGravity = 9.8f;
constexpr float kWaterDensity = 1000;
constexpr float kFullImmersion = 0.04f;
constexpr float kProbeDeadZone = 0.2f;
constexpr float kPitchFadeDistance = 12;  ///< Down the face.

// Rounds because the division can land just beside a whole number.
int StepNumber() {
    return RoundToInt(Time::Now() / Time::StepLength());
}

float SignBeyond(float value, float deadZone) {
    return std::abs(value) > deadZone ? Sign(value) : 0;
}

}  // namespace

REGISTER_COMPONENT(Floater, ResetFloater)

float Floater::LastSurface() {
    // An evaluation that finds no wave or no probe leaves the frame unmarked, so the next call
    // tries again.
    if (lastEvaluateFrame_ != StepNumber()) EvaluateDepth();
    return lastSurface_;
}

void Floater::EvaluateDepth() {
    if (!ocean_) ocean_ = WaveGenerator::GetPlayableWave();
    if (probes.empty() || !ocean_) return;
    const Vector3 probe = probes.front()->Position();
    lastDepth = ocean_->GetDepth(probe, -kUp, &lastSurfaceNormal, &lastSurfaceColor);
    lastSurface_ = probe.y + lastDepth;
    lastEvaluateFrame_ = StepNumber();
}

void Floater::ResetFloater() {
    velocity = Vector3(0);
    EvaluateDepth();
}

void Floater::OnStep() {
    LastSurface();
    if (probes.empty() || !ocean_ || lastDepth == WaveGenerator::kNoWater) return;
    float lift = -physicsMassWithSurfer;
    if (lastDepth >= 0) {
        // Net lift in units of mass. With volume 0.07 and mass 1, a depth of 0.02 is half
        // immersion and gives 35 - 1 = 34; from 0.04 on it stays at 69.
        lift = Clamp01(lastDepth / kFullImmersion) * physicsVolume * kWaterDensity - physicsMass;
        // Touching water cancels any fall at once, so the body does not plunge.
        velocity.y = std::max(velocity.y, 0.0f);
    } else if (velocity.y > 0) {
        velocity.y *= physicsDrag;
    }
    const float step = Time::StepLength();
    const Vector3 gain = kUp * kGravity * lift / physicsMass * step;
    // Half the gain makes the move exact for a constant acceleration, which is why the velocity is
    // updated only afterwards.
    Object().SetPosition(Object().Position() + (velocity + gain / 2.0f) * step);
    velocity += gain;
    if (rotate) Tilt();
}

void Floater::Tilt() {
    Vector3 euler = Object().EulerAngles();
    // Brings the angle into a signed range, so that 350 becomes -10 and the clamp below works.
    float pitch = DeltaAngle(0, euler.x);
    float roll = DeltaAngle(0, euler.z);
    for (size_t i = 1; i < probes.size(); ++i) {
        const Vector3 probe = probes[i]->Position();
        const float depth = ocean_->GetDepth(probe, -probes[i]->Up());
        const Vector3 offset = Inverse(Object().Rotation()) * (probe - probes.front()->Position());
        // Pitching weakens away from the crest: 6 down the face gives 0.5, and from 10.8 on it
        // stays at 0.1.
        const float nearness = Clamp(1 - (probe.x - ocean_->GetCrest(probe).x) / kPitchFadeDistance, 0.1f, 1);
        // A submerged probe ahead of the first lowers the pitch angle and one in the air raises
        // it; behind, the signs swap. Depths within the limit have no effect, which keeps the body
        // from jittering at the surface.
        pitch -= SignBeyond(offset.z, kProbeDeadZone) * SignBeyond(depth, rotationDepthLimitPitch) * nearness *
                 pitchRotationSpeed * Time::StepLength();
        roll += SignBeyond(offset.x, kProbeDeadZone) * SignBeyond(depth, rotationDepthLimitRoll) * rollRotationSpeed *
                Time::StepLength();
    }
    Object().SetEulerAngles({Clamp(pitch, -85, 85), euler.y, Clamp(roll, -60, 60)});
}

}  // namespace driftline

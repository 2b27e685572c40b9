/*
 * Answers questions about the wave, the animation and the rider's state for the rest of the
 * surfer's code. The wave lookups mostly go straight to the ocean, so they need one to be set,
 * whereas the animation queries answer false without an animator. Two body parts are looked up by
 * name on demand and then remembered.
 */
#include "surfer/body/Surfer.h"

#include <algorithm>
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "ocean/WaveAnimation.h"
#include "ocean/WaveGenerator.h"
#include "surfer/control/SurfControllerNew.h"

namespace driftline {

bool Surfer::HasWave() const {
    return ocean && ocean->WaveFinal();
}

Vector3 Surfer::ForwardXZ() const {
    return Normalized(ProjectOnPlane(Pivot().Forward(), kUp));
}

Vector3 Surfer::GetCrestPos() const {
    return ocean->GetCrest(Position());
}

float Surfer::GetDepth(Vector3 position, Vector3* normal) const {
    return ocean->GetDepth(position, -kUp, normal);
}

float Surfer::GetWaveT(float z) const {
    return ocean->GetCurveT(z);
}

// The start, centre and end of the sweet spot, in that order, or all zero without a wave.
Vector3 Surfer::GetSweetSpotValues() const {
    if (!HasWave()) return Vector3(0);
    WaveAnimation& shape = *ocean->WaveFinal();
    const float centre = shape.GetCenterSweetSpot();
    return {shape.sweetSpotStart, centre, shape.sweetSpotEnd};
}

Vector2 Surfer::WaveScale() const {
    return ocean->pointSize;
}

float Surfer::SpeedWaveT() const {
    return sc ? sc->waveTSpeed : 0;
}

bool Surfer::IsAnimating() const {
    return animator && animator->Controller();
}

// Checks the state of layer 0 only, against a single reading of it.
bool Surfer::IsInAnimationState(std::initializer_list<std::string_view> names) const {
    if (!animator) return false;
    const AnimatorStateInfo state = animator->CurrentState(0);
    return std::ranges::any_of(names, [&](std::string_view name) { return state.IsName(name); });
}

bool Surfer::IsTakingOff() const {
    return surfMode == SurfMode::LieOnBoard || IsInAnimationState({"PaddleLeft", "Paddle", "TakeOff"});
}

// Stretches the take-off by a grace period, so with 2.5 it holds until more than 2.5 seconds after
// the rise.
bool Surfer::IsTakingOff(float tolerance) const {
    return IsTakingOff() || Time::Now() - timeOfRise_ <= tolerance;
}

bool Surfer::IsLosingBalance() const {
    return animator && animator->GetBool("LoseBalance");
}

bool Surfer::CanLoseBalance() const {
    // The controller is read unchecked unless a celebration has already settled the answer.
    return !IsCelebrating() && !sc->goToAerialPressed;
}

SceneObject* Surfer::HeadMountpoint() {
    // A failed search isn't remembered, so a head added later is still found.
    if (!head_) head_ = Object().FindDescendant("Surfer_Head");
    return head_;
}

SceneObject* Surfer::PipeHandInWaterRaycastSource() {
    if (!hand_) hand_ = Object().FindDescendant("Surfer_LeftHand");
    return hand_;
}

}  // namespace driftline

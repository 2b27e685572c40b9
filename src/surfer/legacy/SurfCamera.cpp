/*
 * Blends the camera toward a pose that depends on the mode. SetMode and ShakeCamera are static and
 * act on the instance that OnStart registered; ChangeMode notes the clocks and the starting pose.
 * The base class's step then calls NextPose, which gets the goal from ModePose, moves toward it
 * and lays the shake on top.
 */
#include "surfer/legacy/SurfCamera.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Noise.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "framework/math/MathHelpers.h"
#include "surfer/body/Surfer.h"
#include "surfer/host/RunHost.h"

namespace driftline {

REGISTER_COMPONENT(SurfCamera, SwitchMode, Shake)

void SurfCamera::OnStart() {
    instance_ = this;
    offset_ = initialPosition->LocalPosition();
    Object().SetPosition(initialPosition->Position());
    Object().SetRotation(initialPosition->Rotation());
}

void SurfCamera::SetMode(Mode mode, bool allowSlowMotion) {
    if (!instance_) return;
    if (mode != instance_->mode_) instance_->ChangeMode(mode);
    instance_->allowSlowMotion_ = allowSlowMotion;
}

void SurfCamera::ChangeMode(Mode mode) {
    startTime_ = Time::Now();
    unscaledStartTime_ = Time::UnscaledNow();
    start_ = {Object().Position(), Object().Rotation()};
    // Outside a run there is no clock to slow.
    RunHost* run = Scenes::FindComponent<RunHost>();
    // Leaving Trick sets the speed to 1 whether or not it was slowed, since the outcome of the
    // draw below is not recorded.
    if (std::exchange(mode_, mode) == Mode::Trick && run) run->SetSlowMotion(1);
    if (mode == Mode::Trick && allowSlowMotion_ && Random::Value() <= slowMotionProbability && run) {
        run->SetSlowMotion(slowMotion);
    }
}

void SurfCamera::ShakeCamera(float strength, float time) {
    // A shake no longer than what is left of the present one is dropped, so a short one can't cut
    // off a long one.
    if (!instance_ || time <= instance_->shakeTime_) return;
    instance_->shakeStrength_ = strength;
    instance_->shakeTime_ = instance_->totalShakeTime_ = time;
}

Pose SurfCamera::NextPose() {
    const Pose target = ModePose();
    // The blend is taken from the camera's current pose each step, not from start_, so the gap
    // closes faster than the plain ratio suggests.
    const float blend = (Time::UnscaledNow() - unscaledStartTime_) / transitionTime;
    Pose pose{Lerp(Object().Position(), target.position, blend), Slerp(Object().Rotation(), target.rotation, blend)};
    if (shakeTime_ > 0) {
        shakeTime_ -= Time::UnscaledDelta();
        Vector3 euler = ToEuler(pose.rotation);
        // The noise is spread to run from -1 to 1 and fades with the time left: strength 30 at
        // half time rolls by at most 15. It replaces the pose's own roll.
        euler.z =
            shakeStrength_ * (2 * Noise::Perlin2D(shakeTime_ * 10, shakeTime_) - 1) * shakeTime_ / totalShakeTime_;
        pose.rotation = FromEuler(euler);
    }
    return pose;
}

Pose SurfCamera::ModePose() {
    Pose pose = PositionLock::NextPose();
    if (mode_ == Mode::Follow) return pose;

    const bool celebrates = mode_ == Mode::Celebrate;
    const float zoomTime = celebrates ? timeToZoomCelebrate : timeToZoom;
    // The zooms use the unscaled clock, so slow motion doesn't stretch them; the pan follows game
    // time.
    const float t = mode_ == Mode::PanUp ? (Time::Now() - startTime_) / timeToRise
                                         : (Time::UnscaledNow() - unscaledStartTime_) / zoomTime;
    const float eased = MathHelpers::Sigmoid(Clamp01(t));
    if (mode_ == Mode::PanUp) {
        pose.position = start_.position + kUp * eased * heightToRise - kRight * t * deltaX;
    } else {
        pose.position += pose.rotation * kForward * eased * (celebrates ? zoomFactorCelebrate : zoomFactor);
        if (celebrates) pose.position.z -= deltaZ * eased;
    }
    const Vector3 subject = surfer->Position() + (celebrates ? kUp : Vector3(0));
    pose.rotation = Slerp(start_.rotation, LookRotation(subject - pose.position), eased);
    return pose;
}

}  // namespace driftline

/*
 * Turns input into a yaw speed that OnStep applies and damps, while AccelerateSurfer scales the
 * surfer's own speed directly. RotateSurfer only changes rotationSpeed_, so the object itself
 * turns at the next step.
 */
#include "surfer/legacy/SurfController.h"

#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "surfer/body/Surfer.h"

namespace driftline {

namespace {

// Only the one-argument turn can be bound to a button.
constexpr void (SurfController::*kTurn)(float) = &SurfController::RotateSurfer;

}  // namespace

static const bool kIsRegisteredSurfController = detail::RegisterComponent<SurfController>(
    "SurfController", {{"RotateSurfer", detail::BindOperation<SurfController>(kTurn)},
                       {"AccelerateSurfer", detail::BindOperation<SurfController>(&SurfController::AccelerateSurfer)}});

void SurfController::RotateSurfer(float angle, float invertDirectionCancelFactor) {
    // A negative product means opposite signs: a speed of 4 with angle -0.5 and factor 0.5 drops
    // to 2, then turnSpeed 5 takes it to -0.5.
    if (rotationSpeed_ * angle < 0) rotationSpeed_ *= invertDirectionCancelFactor;
    rotationSpeed_ = Clamp(rotationSpeed_ + turnSpeed * angle, -maxRotationSpeed, maxRotationSpeed);
}

void SurfController::AccelerateSurfer(float factor) {
    if (Surfer* surfer = GetComponent<Surfer>()) surfer->velocity.z *= factor;
}

void SurfController::OnStep() {
    if (!(std::abs(rotationSpeed_) > 0)) return;
    Vector3 euler = Object().EulerAngles();
    // DeltaAngle makes 350 into -10; without it the clamp would swing a slight negative yaw round
    // to maxRotation.
    euler.y = Clamp(DeltaAngle(0, euler.y) + rotationSpeed_ * Time::StepLength(), -maxRotation, maxRotation);
    Object().SetEulerAngles(euler);
    rotationSpeed_ *= rotationDrag;
}

}  // namespace driftline

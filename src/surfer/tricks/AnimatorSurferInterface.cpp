/*
 * Each step passes the animated fields on to the surfer found among the parents. When the
 * animation raises its end flag, the object switches itself off and clears that flag, so the next
 * trick doesn't end at once.
 */
#include "surfer/tricks/AnimatorSurferInterface.h"

#include "engine/scene/RegisterComponent.h"
#include "surfer/body/Surfer.h"

namespace driftline {

REGISTER_COMPONENT(AnimatorSurferInterface)

void AnimatorSurferInterface::OnCreate() {
    surfer_ = GetComponentInParent<Surfer>();
}

void AnimatorSurferInterface::ResetInterface() {
    animationEnd = manualRotationX = manualRotationY = manualRotationZ = false;
    rotation = Vector3(0);
    desiredForward = kForward;
    surfer_ = GetComponentInParent<Surfer>();
}

void AnimatorSurferInterface::OnStep() {
    if (!surfer_) return;
    if (manualDesiredForward) {
        surfer_->desiredForward = desiredForward;
        surfer_->Pivot().SetRotation(LookRotation(desiredForward));
    }
    surfer_->SetManualRotations(manualRotationX, manualRotationY, manualRotationZ, FromEuler(rotation));
    // Comes last, so the values of the final step still reach the surfer before the reset.
    if (animationEnd) {
        Object().SetActive(false);
        ResetInterface();
    }
}

}  // namespace driftline

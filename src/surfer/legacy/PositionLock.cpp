/*
 * Each step first moves the look target ahead of the surfer, then computes a pose and applies it;
 * the order matters because NextPose turns toward the target's new place.
 */
#include "surfer/legacy/PositionLock.h"

#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "surfer/body/Surfer.h"

namespace driftline {

REGISTER_COMPONENT(PositionLock)

void PositionLock::OnStep() {
    if (rotationTarget) LeadSurfer();
    const Pose pose = NextPose();
    Object().SetPosition(pose.position);
    Object().SetRotation(pose.rotation);
}

void PositionLock::LeadSurfer() {
    Vector3 target = surfer->Position() + rotationCamOffset;
    target.z += Clamp(surfer->velocity.z * rotationOffsetForce, -maxCamOffset, maxCamOffset);
    const float z = rotationTarget->Position().z;
    // Dividing by the time scale keeps the pace in slow motion, and the gap is itself a factor, so
    // a larger one closes faster.
    target.z = SmoothStep(z, target.z, Time::StepLength() / Time::Scale() * std::abs(target.z - z) * 3);
    rotationTarget->SetPosition(target);
}

Pose PositionLock::NextPose() {
    const Vector3 followed =
        positionTarget->Position() + offset_ - kUp * surfer->Position().y * heightMovementInfluence;
    Pose pose{glm::mix(followed, Object().Position(), glm::bvec3(lockX, lockY, lockZ)), Object().Rotation()};
    if (!rotationTarget) return pose;
    const Quaternion desired = LookRotation(rotationTarget->Position() - Object().Position());
    // The turn per step grows with the angle left: 20 degrees give 0.7, and from about 43 on the
    // cap of 1.5 holds, both times camLerpSpeed.
    const float degrees = Clamp(Angle(pose.rotation, desired) * 0.035f, 0.2f, 1.5f) * camLerpSpeed;
    pose.rotation = RotateTowards(pose.rotation, desired, degrees);
    return pose;
}

}  // namespace driftline

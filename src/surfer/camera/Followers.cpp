/*
 * Small components that tie an object's position or rotation to the surfer, a bone, a target or
 * the camera, updating it every step or frame.
 */
#include "surfer/camera/Followers.h"

#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "surfer/body/Surfer.h"

namespace driftline {

REGISTER_COMPONENT(LockObject)
REGISTER_COMPONENT(LockToSurfer)
REGISTER_COMPONENT(LockToBone)
REGISTER_COMPONENT(ForceLook)
REGISTER_COMPONENT(FaceCamera)

void LockToSurfer::OnStart() {
    if (const Surfer* surfer = Scenes::FindComponent<Surfer>()) surferTransform = surfer->Object();
    // Only the surfer's height is flattened out, so the offset holds this object's full height: at
    // y = 3 it stays at 3 however he rises or falls.
    offset_ = Object().Position() - ProjectOnPlane(surferTransform->Position(), kUp);
}

void LockToBone::OnFrame() {
    SceneObject* root = rootTransform ? rootTransform.Get() : Object().Parent();
    // Searched again each frame until found, so the bone may appear later than this component.
    if (!targetBone_ && root) targetBone_ = root->name == boneName ? root : root->FindDescendant(boneName);
    if (!targetBone_) return;
    Object().SetPosition(targetBone_->Position());
    Object().SetRotation(targetBone_->Rotation());
}

void ForceLook::OnFrame() {
    if (forceLook && target) Object().LookAt(target->Position());
}

void FaceCamera::OnFrame() {
    if (forcePositionUpdate && Object().Parent()) Object().SetPosition(Object().Parent()->Position() + offset);
    if (!mainCamera) mainCamera = Camera::Main();
    // Forward points away from the camera, along its line of sight to the object.
    if (mainCamera) Object().SetRotation(LookRotation(Object().Position() - mainCamera->Object().Position()));
}

}  // namespace driftline

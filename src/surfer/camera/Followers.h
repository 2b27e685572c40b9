#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class Camera;

/// Keeps the offset to another object that it starts with.
class LockObject : public Component {
public:
    Ref<SceneObject> lockTo;

    void OnStart() override { offset_ = Object().Position() - lockTo->Position(); }
    void OnStep() override { Object().SetPosition(lockTo->Position() + offset_); }

    REFLECT(LockObject, lockTo)

private:
    Vector3 offset_{0};
};

/// Follows the surfer at its own height.
class LockToSurfer : public Component {
public:
    Ref<SceneObject> surferTransform;  ///< Used when the scene has no surfer.

    void OnStart() override;
    void OnStep() override { Object().SetPosition(ProjectOnPlane(surferTransform->Position(), kUp) + offset_); }

    REFLECT(LockToSurfer, surferTransform)

private:
    Vector3 offset_{0};
};

/// Copies the pose of a bone, once there is one of that name.
class LockToBone : public Component {
public:
    Ref<SceneObject> rootTransform;  ///< Where to search; its parent by default.
    std::string boneName;

    void OnFrame() override;

    REFLECT(LockToBone, rootTransform, boneName)

private:
    Ref<SceneObject> targetBone_;
};

class ForceLook : public Component {
public:
    bool forceLook = true;
    Ref<SceneObject> target;

    void OnFrame() override;

    REFLECT(ForceLook, forceLook, target)
};

/// A billboard.
class FaceCamera : public Component {
public:
    Ref<Camera> mainCamera;
    bool forcePositionUpdate = false;  ///< Holds it at `offset` from its parent, in world axes.
    Vector3 offset{0};

    void OnFrame() override;

    REFLECT(FaceCamera, mainCamera, forcePositionUpdate, offset)
};

}  // namespace driftline

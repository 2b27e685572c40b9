#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class Surfer;

/// Stays at an offset from its parent in world axes, however that turns.
class AutoPositionOffset : public Component {
public:
    Vector3 offset{0};

    virtual void DoUpdate();

    void OnStart() override;
    void OnStep() override { DoUpdate(); }
    void OnFrame() override { DoUpdate(); }
    void OnLateFrame() override { DoUpdate(); }

    REFLECT(AutoPositionOffset, offset)

private:
    Ref<SceneObject> parentObject_;
};

/// A point for cameras to look at: ahead of the surfer on the face, on the centre line in the tube.
class CameraTargetController : public AutoPositionOffset {
public:
    float minOffset = 1;
    float maxOffset = 5;
    float dampening = 0.05f;
    bool isPipe = false;

    void DoUpdate() override;
    void OnCreate() override;

    REFLECT_DERIVED(CameraTargetController, AutoPositionOffset, minOffset, maxOffset, dampening)

private:
    Ref<Surfer> surfer_;
};

}  // namespace driftline

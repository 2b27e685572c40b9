#pragma once

#include "engine/scene/Template.h"

namespace driftline {

class Surfer;

/// The first follow camera: it keeps its offset to one object, and turns toward another that it holds ahead of the
/// surfer.
class PositionLock : public Component {
public:
    Ref<Surfer> surfer;
    Ref<SceneObject> positionTarget, rotationTarget;
    // A locked axis doesn't follow.
    bool lockX = true;
    bool lockY = true;
    bool lockZ = true;
    float maxCamOffset = 2;
    float rotationOffsetForce = 0.5f;
    float camLerpSpeed = 1;
    Vector3 rotationCamOffset{0, 0.5f, 4};
    float heightMovementInfluence = 0.4f;

    void OnStart() override { offset_ = Object().Position() - positionTarget->Position(); }
    void OnStep() override;

    REFLECT(PositionLock, surfer, positionTarget, rotationTarget, lockX, lockY, lockZ, maxCamOffset,
            rotationOffsetForce, camLerpSpeed, rotationCamOffset, heightMovementInfluence)

protected:
    virtual Pose NextPose();

    Vector3 offset_{0};

private:
    void LeadSurfer();
};

}  // namespace driftline

#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class Animator;

/// Stands an avatar up and poses it by hand, with its feet pinned to targets.
class DoSurf : public Component {
public:
    float turn = 0;
    float lean = 0;
    Ref<SceneObject> leftFoot, rightFoot, leftIK, rightIK;
    bool enableIK = false;

    void StartAnimator();
    void StopAnimator();

    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    REFLECT(DoSurf, turn, lean, leftFoot, rightFoot, leftIK, rightIK, enableIK)

private:
    Sequence StandUpCR();
    void DrawGizmos();

    Ref<Animator> animator_;
};

/// Plays a whole aerial in slow motion on the avatar beside it.
class AnimationTest : public Component {
public:
    float launchTime = 0.5f;
    float trickTime = 0.5f;
    float retriggerTime = 0.5f;
    float slowMotion = 0.25f;

    void DoTest() { StartSequence(TestCR()); }

    REFLECT(AnimationTest, launchTime, trickTime, retriggerTime, slowMotion)

private:
    Sequence TestCR();
};

/// A marker that only carries display settings.
class PositionLog : public Component {
public:
    float radius = 2;
    Color sphereColor{1, 0, 0, 1};
    bool recordOnPhysics = false;

    REFLECT(PositionLog, radius, sphereColor, recordOnPhysics)
};

}  // namespace driftline

#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/math/SpringVariable.h"
#include "surfer/body/SurferTypes.h"

namespace driftline {

/// Times are game time.
struct TubeState {
    bool preparePipe = false;  ///< Waiting at the entrance for the tap.
    float pipePrepareTime = 0;
    float pipeExitTime = -kFloatMax;
    float pipeDistance = 0;  ///< World units from the centre line, negative toward the wall.
    float pipeDistanceVelocity = 0;
    float actualPipeNoise = 0;
    float pipeTimeOnEdge = 0;  ///< Never reset.
    float pipeWarningTimer = 0;
    float pipeHandInWaterTimer = 0;
};

struct FallState {
    WipeoutReason wipeoutType = WipeoutReason::Normal;
    float wipeoutTime = 0;
    Vector3 wipeoutVector{0};
    bool wipeoutHasFallenInWater = false;
    Ref<SceneObject> ragdollBoard;
};

/// What the body was seen to do over the last step.
struct MeasuredMotion {
    Vector3 computedSurferVelocity{0};
    float computedSurferAngularVelocity = 0;  ///< About world up.
    Vector3 lastSurferPos{0};
    Quaternion lastSurferRotation{1, 0, 0, 0};
    float behindCrestTime = 0;
    float behindCrestTimeFactor = 0;  ///< That time weighted by facing out to sea, since the last reset.
};

/// Each of the first five feeds the animator's parameter of its name.
struct PoseSprings {
    SpringVariable leanValue{"Leans", 0};
    SpringVariable turnValue{"Turns", 0, 0.9f, 0.9f};
    SpringVariable pumpingValue{"Pumping", 0};
    SpringVariable stanceValue{"SurfStance", 0};
    SpringVariable handInWaterValue{"HandInWater", 0};
    SpringVariable leftFoamStrength{"LeftFoam", 0, 0.6f, 0.1f};
    SpringVariable rightFoamStrength{"RightFoam", 0, 0.6f, 0.1f};
};

/// How a turn toward a heading is waited for, and how the surfer drifts along the wave meanwhile.
struct Drift {
    bool runOnPhysics = false;
    float zForward = 0;  ///< Wave time per second while heading along the wave.
    float zBack = 0;
    bool displacementRelativeToDirection = false;
};

}  // namespace driftline

#pragma once

#include <vector>
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class WaveGenerator;

/// A buoyant body that bobs on the playable wave and tilts with the water under its probes.
class Floater : public Component {
public:
    std::vector<Ref<SceneObject>> probes;  ///< The first floats the body; the others tilt it.
    float physicsMass = 1;
    float physicsMassWithSurfer = 1;  ///< What pulls it down while it is out of the water.
    float physicsVolume = 0.07f;
    float physicsDrag = 0.25f;  ///< Per step, on an upward speed in the air.
    bool rotate = true;
    float rotationDepthLimitPitch = 0.05f;
    float rotationDepthLimitRoll = 0.05f;
    float rollRotationSpeed = 20;
    float pitchRotationSpeed = 40;

    Vector3 velocity{0};
    // At the first probe.
    float lastDepth = 0;
    Vector3 lastSurfaceNormal = kUp;
    Color lastSurfaceColor{0, 0, 0, 0};

    /// The height of the water; the wave is asked at most once a step.
    float LastSurface();
    void EvaluateDepth();
    void ResetFloater();

    void OnStart() override { EvaluateDepth(); }
    void OnStep() override;

    REFLECT(Floater, probes, physicsMass, physicsMassWithSurfer, physicsVolume, physicsDrag, rotate,
            rotationDepthLimitPitch, rotationDepthLimitRoll, rollRotationSpeed, pitchRotationSpeed)

private:
    void Tilt();

    Ref<WaveGenerator> ocean_;
    float lastSurface_ = 0;
    int lastEvaluateFrame_ = -1;
};

}  // namespace driftline

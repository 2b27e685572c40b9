#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class ParticleSystem;
class WaveGenerator;
class WaveRider;

/// Keeps the particle systems on and below its object on the crest at one wave time. They either emit by themselves
/// while the rider is near that time, or are fed particles along a stretch of the crest.
class BoundParticleSystemWater : public Component {
public:
    bool bind = false;  ///< Follows the crest every frame.
    bool emitFromCrest = false;
    float rate = 20;             ///< Particles per system and second along the crest.
    float emissionRange = 0.2f;  ///< Half that stretch, in wave time.
    bool emissionRelativeToSurfer = false;
    float currentT = 0;
    Vector3 offsetFromCrest{0};  ///< x and y in the wave's point sizes, z in world units.
    Vector3 waveSizeOnBind{0};
    Vector2 pointCountOnBind{0};
    bool allowRescale = false;
    float baseSize = 0;     ///< The emission radius for which the particle sizes were authored.
    float scaleToNext = 0;  ///< The emission radius, as a fraction of the gap to the neighbour.
    float baseDistance = 0;
    Ref<BoundParticleSystemWater> prevParticleSystem;
    Ref<BoundParticleSystemWater> nextParticleSystem;

    Ref<WaveGenerator> wave;
    Ref<WaveRider> surfer;
    std::vector<Ref<ParticleSystem>> particleSystems;
    float accumulator = 0;  ///< Seconds of emission not yet spent.

    void ForceUpdate() { RealUpdatePos(); }
    /// Fits the emission to the gap to the neighbour. Each call scales the particles again.
    void ForceRescale();
    void RealUpdate();
    void RealUpdatePos();

    void OnStart() override;
    void OnFrame() override;

    REFLECT(BoundParticleSystemWater, bind, emitFromCrest, rate, emissionRange, emissionRelativeToSurfer, currentT,
            offsetFromCrest, waveSizeOnBind, pointCountOnBind, allowRescale, baseSize, scaleToNext, baseDistance,
            prevParticleSystem, nextParticleSystem)

private:
    Vector3 WorldOffset() const;
    void EmitAlongCrest(float centerT);
};

}  // namespace driftline

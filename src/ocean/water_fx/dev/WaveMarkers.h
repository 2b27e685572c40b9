/*
 * Declares data-only components whose values are reflected fields, with no per-frame work.
 */
#pragma once

#include "engine/scene/SceneObject.h"

// Components that only carry values for whoever authors a wave shape.
namespace driftline {

// Has no value at all; only its presence on an object can mark anything.
class WaveCrest : public Component {};

class FoamEmitter : public Component {
public:
    float foaminess = 0;

    REFLECT(FoamEmitter, foaminess)
};

class WaveDebugTransmission : public Component {
public:
    float slice = 0;
    int debugPoint = -1;

    REFLECT(WaveDebugTransmission, slice, debugPoint)
};

class WaveTimeTrack : public Component {
public:
    float normalizedTime = 0;

    REFLECT(WaveTimeTrack, normalizedTime)
};

class WaveParticleEmitter : public Component {
public:
    float intensity = 0;
    float scale = 1;

    REFLECT(WaveParticleEmitter, intensity, scale)
};

}  // namespace driftline

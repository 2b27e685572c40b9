/*
 * Adds smooth Perlin wobble to a shot's position and rotation. The phase is accumulated frame by
 * frame, so a change of frequency alters the pace without making the picture jump.
 */
#include "engine/camera/CameraNoise.h"

#include "engine/math/Noise.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

/// Three unrelated wobbles, each from about -1 to 1.
Vector3 Wobble(float phase) {
    return {Noise::Perlin1D(phase + 0.3f), Noise::Perlin1D(phase + 41.6f), Noise::Perlin1D(phase + 97.9f)};
}

}  // namespace

REGISTER_COMPONENT(CameraNoise)

void CameraNoise::Shake(Shot& shot, float seconds) {
    phase_ += frequency * frequencyGain * seconds;
    // Uses the rotation before it is shaken below, so the offset follows the camera's steady axes.
    shot.position += shot.rotation * (Wobble(phase_) * positionAmplitude * amplitudeGain);
    shot.rotation *= FromEuler(Wobble(phase_ + 150) * rotationAmplitude * amplitudeGain);
}

}  // namespace driftline

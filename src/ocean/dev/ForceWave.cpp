/*
 * Hands the assigned shape to the generator on the same object, once, at start.
 */
#include "ocean/dev/ForceWave.h"

#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(ForceWave)

void ForceWave::OnStart() {
    if (auto* wave = GetComponent<WaveGenerator>()) wave->SetWaveFinal(waveAnimation);
}

}  // namespace driftline

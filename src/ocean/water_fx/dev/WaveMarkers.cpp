/*
 * Registers the wave marker components, which have no methods of their own to define here.
 */
#include "ocean/water_fx/dev/WaveMarkers.h"

#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(WaveCrest)
REGISTER_COMPONENT(FoamEmitter)
REGISTER_COMPONENT(WaveDebugTransmission)
REGISTER_COMPONENT(WaveTimeTrack)
REGISTER_COMPONENT(WaveParticleEmitter)

}  // namespace driftline

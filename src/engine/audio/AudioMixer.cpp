/*
 * Registers AudioMixer as an asset type; its gain is computed in the header.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/RegisterAsset.h"

namespace driftline {

REGISTER_ASSET(AudioMixer)

}  // namespace driftline

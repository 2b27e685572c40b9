/*
 * Picks and looks up the clips of a sound.
 */
#include "services/sound/SoundDef.h"

#include "engine/assets/RegisterAsset.h"

namespace driftline {

REGISTER_ASSET(SoundDef)

AssetRef<AudioClip> SoundDef::GetRandomClip(RandomStream& random) const {
    // The upper bound is excluded: 3 clips give index 0, 1 or 2.
    return audioClip.empty() ? nullptr : audioClip[random.Range(0, static_cast<int>(audioClip.size()))];
}

bool SoundDef::HasAudioClip(const AssetRef<AudioClip>& clip) const {
    return std::ranges::count(audioClip, clip) > 0;
}

}  // namespace driftline

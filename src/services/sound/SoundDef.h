#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"

namespace driftline {

/// The channel that a sound plays on.
enum class SoundType { Main, Music, Sfx, Sfx2, Voice, Ambient };
REFLECT_ENUM(SoundType, Main, Music, Sfx, Sfx2, Voice, Ambient)

/// A sound of the game, known by its asset name.
class SoundDef : public Asset {
public:
    /// Null when it has no clips.
    AssetRef<AudioClip> GetRandomClip(RandomStream& random) const;
    bool HasAudioClip(const AssetRef<AudioClip>& clip) const;

    SoundType type = SoundType::Sfx;
    bool is3D = false;
    bool isLoop = false;
    /// Stops when a scene loads.
    bool isScene = true;
    std::vector<AssetRef<AudioClip>> audioClip;
    /// Each play varies by up to this much, either way.
    float pitchRange = 0;
    float volumeRange = 0;
    REFLECT(SoundDef, type, is3D, isLoop, isScene, audioClip, pitchRange, volumeRange)
};

}  // namespace driftline

#pragma once

#include <cmath>

#include "engine/assets/Asset.h"
#include "engine/core/Reflect.h"

namespace driftline {

/// A volume control that sources are routed through, and that may feed another.
class AudioMixer : public Asset {
public:
    static constexpr float kSilence = -80;

    /// The factor on everything routed here, that of the mixers further on included.
    float Gain() const {
        return (volume <= kSilence ? 0 : std::pow(10.0f, volume / 20)) * (output ? output->Gain() : 1);
    }

    /// Decibels.
    float volume = 0;
    AssetRef<AudioMixer> output;
    REFLECT(AudioMixer, volume, output)
};

}  // namespace driftline

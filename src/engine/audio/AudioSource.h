#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Voice.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// Plays one clip at a time, in real time. Its fields may change while it plays.
class AudioSource : public Component {
public:
    /// From the beginning. Without a clip nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }

    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

    AssetRef<AudioClip> clip;
    AssetRef<AudioMixer> mixer;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Heard from its object's position.
    bool is3D = false;

private:
    Voice::Settings CurrentSettings() const;

    bool playing_ = false;
    /// Stands in for the voice while there is no audio output.
    float silentSecondsLeft_ = 0;
    std::optional<Voice> voice_;
};

}  // namespace driftline

#include "engine/audio/AudioSource.h"

#include "engine/assets/DataNode.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace driftline {

void AudioSource::Play() {
    Stop();
    playing_ = clip != nullptr;
    if (clip) silentSecondsLeft_ = clip->seconds;
}

void AudioSource::Stop() {
    playing_ = false;
    voice_.reset();
}

void AudioSource::OnLateFrame() {
    if (!playing_) return;
    if (voice_) {
        if (!voice_->Update(CurrentSettings())) Stop();
    } else if (Service<AudioOutput>().IsOpen()) {
        // Not in Play, whose caller may still be setting the volume and the position.
        try {
            voice_.emplace(clip, CurrentSettings());
        } catch (const DataError& error) {
            // A long clip is read as it plays, and its file may have gone since it was loaded.
            Log::Error("{}", error.what());
            Stop();
        }
    } else if (!loop) {
        silentSecondsLeft_ -= Time::UnscaledDelta() * pitch;
        playing_ = silentSecondsLeft_ > 0;
    }
}

Voice::Settings AudioSource::CurrentSettings() const {
    Voice::Settings settings{std::max(0.0f, volume) * (mixer ? mixer->Gain() : 1), pitch, loop};
    if (is3D) settings.position = Object().Position();
    return settings;
}

}  // namespace driftline

/*
 * Streams one clip through an OpenAL source with a small set of reused buffers. Update applies the
 * settings, then Refill takes back the buffers that have been heard, decodes into the idle ones
 * and queues them again. idleBuffers_ holds the buffers that are not on the source's queue, so if
 * all are idle after a refill, the clip is over. The constructor runs the first Update itself.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>

namespace driftline {
namespace {

/// Within this many units a positioned sound is at full volume.
constexpr float kFullVolumeDistance = 10;

int Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Voice::Voice(AssetRef<AudioClip> clip, const Settings& settings) : clip_(std::move(clip)), decoder_(*clip_) {
    alGenSources(1, &source_);
    alGenBuffers(kBufferCount, buffers_.data());
    alSourcef(source_, AL_REFERENCE_DISTANCE, kFullVolumeDistance);
    idleBuffers_.assign(buffers_.begin(), buffers_.end());
    Update(settings);
}

Voice::~Voice() {
    // The source goes first, since OpenAL refuses to delete a buffer that is still queued on one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBufferCount, buffers_.data());
}

bool Voice::Update(const Settings& settings) {
    Apply(settings);
    Refill(settings.loop);
    if (idleBuffers_.size() == kBufferCount) return false;
    // Also picks up again after a stall has drained the queue.
    if (Query(source_, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source_);
    return true;
}

void Voice::Apply(const Settings& settings) const {
    const Vector3 position = settings.position.value_or(Vector3());
    alSourcef(source_, AL_GAIN, settings.gain);
    alSourcef(source_, AL_PITCH, settings.pitch);
    // Without a position the source sits at the origin relative to the listener, so it is heard
    // the same wherever the camera goes.
    alSourcei(source_, AL_SOURCE_RELATIVE, !settings.position);
    alSource3f(source_, AL_POSITION, position.x, position.y, -position.z);
}

void Voice::Refill(bool loop) {
    for (int heard = Query(source_, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        alSourceUnqueueBuffers(source_, 1, &idleBuffers_.emplace_back());
    }
    while (!idleBuffers_.empty()) {
        std::array<int16_t, kBufferFrames * 2> samples;
        // A mono clip uses only the first 8192 of the 16384 samples.
        const size_t count = decoder_.Read(std::span(samples).first(kBufferFrames * clip_->channels), loop);
        // At the clip's end the remaining buffers stay idle, which is what Update counts.
        if (count == 0) return;
        alBufferData(idleBuffers_.back(), clip_->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(count * sizeof(int16_t)), clip_->sampleRate);
        alSourceQueueBuffers(source_, 1, &idleBuffers_.back());
        idleBuffers_.pop_back();
    }
}

}  // namespace driftline

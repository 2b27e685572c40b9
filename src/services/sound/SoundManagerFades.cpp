/*
 * Changes the volume of pooled sources over time, in sequences that take one step per frame. Each
 * pool record holds the handle of a single fade, and a new fade replaces the one before it. A
 * cross-fade runs in two stages, the second being an ordinary fade-in that takes over the handle.
 */
#include "engine/core/Time.h"
#include "services/sound/SoundManager.h"

namespace driftline {

AudioSource* SoundManager::FadeIn(Cue sound, float time, float volume, float pitch) {
    AudioSource* source = Play(sound, volume, pitch);
    return source ? instance_->VolumeLerp(source, 0, volume, time) : nullptr;
}

AudioSource* SoundManager::FadeIn(Cue sound, Vector3 position, float time, float volume, float pitch) {
    AudioSource* source = FadeIn(sound, time, volume, pitch);
    if (source) source->Object().SetPosition(position);
    return source;
}

void SoundManager::FadeOut(AudioSource* source, float time) {
    if (instance_ && source) instance_->VolumeLerp(source, source->volume, 0, time);
}

AudioSource* SoundManager::CrossFade(AudioSource* source, Cue sound, float time, float volume) {
    const SoundDef* definition = instance_ ? instance_->Resolve(sound) : nullptr;
    if (!definition || !IsChannelOn(definition->type)) return nullptr;
    // Started at volume 0, the source has nothing to fade out, unless the definition's volume
    // variation lifts it above that.
    if (!source) source = instance_->PlayDefinition(*definition, 0, 1);
    if (!source) return nullptr;

    Sound& record = instance_->RecordOf(*source);
    // Set before the fade begins, so that stopping the new sound's channel also ends a cross-fade
    // that hasn't reached its clip yet.
    record.currentSound = definition;
    instance_->ReplaceFade(record, instance_->CrossFadeCR(source, definition, volume, time));
    return source;
}

// Finds the record by the address of its source. A source made elsewhere has no record to keep a
// fade in, hence the exception.
SoundManager::Sound& SoundManager::RecordOf(const AudioSource& source) {
    const auto found = std::ranges::find_if(pool_, [&](const Sound& record) { return record.audioSource == &source; });
    if (found == pool_.end()) throw std::invalid_argument("only the sound manager's own sources can be faded");
    return *found;
}

void SoundManager::ReplaceFade(Sound& sound, Sequence fade) {
    // Two fades on one source would both write its volume in every frame.
    StopSequence(sound.fxThread);
    sound.fxThread = StartSequence(std::move(fade));
}

AudioSource* SoundManager::VolumeLerp(AudioSource* source, float startVolume, float endVolume, float time) {
    ReplaceFade(RecordOf(*source), VolumeLerpCR(source, startVolume, endVolume, time));
    return source;
}

// With a `time` of 1 and frames of 0.4 the steps fall at 0, 0.4 and 0.8, so the line after the
// loop is what reaches `endVolume`. A `time` of 0 skips the loop, and with it the division, and
// sets the end volume at once.
Sequence SoundManager::VolumeLerpCR(Ref<AudioSource> source, float startVolume, float endVolume, float time) {
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        source->volume = Lerp(startVolume, endVolume, elapsed / time);
        co_await Wait::Frame();
    }
    source->volume = endVolume;
}

Sequence SoundManager::CrossFadeCR(Ref<AudioSource> source, const SoundDef* sound, float targetVolume, float time) {
    const float startVolume = source->volume;
    for (float elapsed = 0; startVolume > 0 && elapsed < time; elapsed += Time::Delta()) {
        source->volume = startVolume - targetVolume * elapsed / time;
        co_await Wait::Frame();
    }
    source->clip = sound->GetRandomClip(random_);
    source->Play();
    // The record's handle still belongs to this sequence, and the fade-in takes its place. This
    // has to stay the last step.
    ReplaceFade(RecordOf(*source), VolumeLerpCR(source, 0, targetVolume, time));
}

}  // namespace driftline

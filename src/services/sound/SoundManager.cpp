/*
 * Plays sounds on a pool of sources that grows on demand. A cue is resolved to its definition, its
 * channel is checked, and an idle source on that channel's mixer is taken or made, set up and
 * started. The static functions go through the single instance that `OnCreate` sets, so they have
 * nothing to act on before that. Volumes are linear for callers and in the save record, but
 * decibels on the mixers.
 */
#include "services/sound/SoundManager.h"

#include "engine/canvas/controls/Selectable.h"
#include "engine/core/Log.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveSystem.h"

namespace driftline {
namespace {

using Record = SoundManager::SoundManagerSaveData;

// On the linear scale this is a volume of 10.
constexpr float kMaxDecibels = 20;
constexpr float kMaxPitchAndVolume = 2;

// Member pointers let one loop reach both a channel's mixer and its saved volume, so saving,
// loading and stopping need no case for each channel.
struct Channel {
    SoundType type;
    AssetRef<AudioMixer> SoundManager::*mixer;
    float Record::*savedVolume;
};

/// In the order of SoundType.
constexpr std::array kChannels{
    Channel{SoundType::Main, &SoundManager::mainMixer, &Record::mainMixerVolume},
    Channel{SoundType::Music, &SoundManager::musicMixer, &Record::musicMixerVolume},
    Channel{SoundType::Sfx, &SoundManager::sfxMixer, &Record::sfxMixerVolume},
    Channel{SoundType::Sfx2, &SoundManager::sfx2Mixer, &Record::sfx2MixerVolume},
    Channel{SoundType::Voice, &SoundManager::voiceMixer, &Record::voiceMixerVolume},
    Channel{SoundType::Ambient, &SoundManager::ambientMixer, &Record::ambientMixerVolume},
};

}  // namespace

REGISTER_COMPONENT(SoundManager)
REGISTER_SAVE_DATA(SoundManager::SoundManagerSaveData)

void SoundManager::OnCreate() {
    // A second manager removes itself before it subscribes to anything; otherwise one click would
    // play its sound twice.
    if (instance_) return Destroy(Object());
    instance_ = this;
    Scenes::KeepAcrossLoads(Object());
    for (const Channel& channel : kChannels) enableSounds_[channel.type] = true;
    Scenes::OnLoaded().Add(this, &SoundManager::StopAllSceneSounds);
    Selectable::onClickSound.Add(this, [](const std::string& name) { Play(name); });
    SaveSystem::RegisterStorageCallback(typeid(Record), {this, &SoundManager::LoadSavegame},
                                        {this, &SoundManager::SaveSavegame});
}

AudioSource* SoundManager::Play(Cue sound, float volume, float pitch) {
    const SoundDef* definition = instance_ ? instance_->Resolve(sound) : nullptr;
    return definition ? instance_->PlayDefinition(*definition, volume, pitch) : nullptr;
}

AudioSource* SoundManager::Play(Cue sound, Vector3 position, float volume, float pitch) {
    AudioSource* source = Play(sound, volume, pitch);
    // The source is known only once `Play` has taken it from the pool, so it is moved after it has
    // started.
    if (source) source->Object().SetPosition(position);
    return source;
}

bool SoundManager::IsPlaying(const AudioSource* source, Cue sound) {
    const SoundDef* definition = instance_ ? instance_->Resolve(sound) : nullptr;
    // Sources are reused, so one that the caller kept may by now be playing another sound.
    // Comparing the clip with the definition's clips rules that out.
    return definition && source && source->IsPlaying() && definition->HasAudioClip(source->clip);
}

const SoundDef* SoundManager::Resolve(Cue sound) const {
    // An empty name leaves the definition null as well, so such a cue plays nothing and logs no
    // warning.
    if (sound.name.empty()) return sound.definition;
    const auto found = std::ranges::find(sounds, sound.name, &SoundDef::name);
    if (found != sounds.end()) return found->get();
    Log::Warning("Unknown sound {}!", sound.name);
    return nullptr;
}

AudioSource* SoundManager::PlayDefinition(const SoundDef& sound, float volume, float pitch) {
    if (!IsChannelOn(sound.type)) return nullptr;
    if (!GetMixer(sound.type)) {
        Log::Warning("No mixer for sounds of type {}", EnumName(sound.type));
        return nullptr;
    }
    Sound& record = GetSound(GetMixer(sound.type), sound.is3D, sound.isScene);
    AudioSource& source = *record.audioSource;
    source.clip = sound.GetRandomClip(random_);
    // A pitch of 1 with a `pitchRange` of 0.1 lands between 0.9 and 1.1. The clamp matters for
    // wide ranges, which could otherwise go below 0.
    source.pitch = Clamp(pitch + random_.Range(-sound.pitchRange, sound.pitchRange), 0, kMaxPitchAndVolume);
    source.volume = Clamp(volume + random_.Range(-sound.volumeRange, sound.volumeRange), 0, kMaxPitchAndVolume);
    source.loop = sound.isLoop;
    source.Play();
    // The source may still have a fade running from its last sound, which would go on changing the
    // volume of this one.
    StopSequence(record.fxThread);
    // `StopChannel` finds the source by this definition's type. The pointer doesn't own the
    // definition, which has to outlive its use here.
    record.currentSound = &sound;
    return &source;
}

// A source is reused only if it is idle and has the same mixer and the same 3D setting. The pool
// is a deque because adding at its end leaves references to earlier records valid, and callers
// hold on to the one returned.
SoundManager::Sound& SoundManager::GetSound(const AssetRef<AudioMixer>& mixer, bool is3d, bool isScene) {
    for (Sound& record : pool_) {
        const AudioSource& source = *record.audioSource;
        if (!source.IsPlaying() && source.mixer == mixer && source.is3D == is3d) return record;
    }
    AudioSource& source = SceneObject::Create(mixer->name, &Object()).AddComponent<AudioSource>();
    source.mixer = mixer;
    source.is3D = is3d;
    return pool_.emplace_back(Sound{source, isScene});
}

void SoundManager::EnableSounds(SoundType type, bool b) {
    if (!instance_) return;
    instance_->StopChannel(type);
    instance_->enableSounds_[type] = b;
}

bool SoundManager::IsChannelOn(SoundType type) {
    const bool* isOn = instance_ ? instance_->enableSounds_.Find(type) : nullptr;
    // A channel absent from the map counts as on, as does every channel while there is no manager.
    // A loaded record that lacks a channel therefore doesn't mute it.
    return !isOn || *isOn;
}

void SoundManager::StopAllSounds() {
    if (!instance_) return;
    for (const Channel& channel : kChannels) instance_->StopChannel(channel.type);
}

// Goes by the type of the current sound, not by the mixer. The fade is stopped too, since a
// cross-fade still under way would start its new clip after the channel was silenced.
void SoundManager::StopChannel(SoundType type) {
    for (Sound& record : pool_) {
        if (!record.currentSound || record.currentSound->type != type) continue;
        record.audioSource->Stop();
        record.currentSound = nullptr;
        StopSequence(record.fxThread);
    }
}

void SoundManager::StopAllSceneSounds(const std::string&) {
    for (Sound& record : pool_) {
        if (record.sceneSound) record.audioSource->Stop();
    }
}

const AssetRef<AudioMixer>& SoundManager::GetMixer(SoundType type) const {
    // The type is used as an index, so a new `SoundType` needs its row at the same position in
    // `kChannels`. `at` throws for a type beyond the table.
    return this->*kChannels.at(static_cast<size_t>(type)).mixer;
}

float SoundManager::GetVolume(SoundType type) {
    const AudioMixer* mixer = instance_ ? instance_->GetMixer(type).get() : nullptr;
    // Turns decibels into a linear volume: 0 dB gives 1 and -20 dB gives 0.1. Boosts above 0 dB
    // read as 1, and a missing mixer as 0.
    return mixer ? Clamp01(std::pow(10.0f, mixer->volume / 20)) : 0;
}

void SoundManager::SetVolume(SoundType type, float volume) {
    AudioMixer* mixer = instance_ ? instance_->GetMixer(type).get() : nullptr;
    if (!mixer) return;
    // A volume of 0.5 becomes about -6 dB. Zero and below go straight to silence, because the
    // logarithm has no finite value there.
    mixer->volume =
        volume > 0 ? Clamp(20 * std::log10(volume), AudioMixer::kSilence, kMaxDecibels) : AudioMixer::kSilence;
}

void SoundManager::SaveSavegame(SaveRecords& records) {
    auto record = std::make_unique<Record>();
    for (const Channel& channel : kChannels) {
        // Without a mixer `GetVolume` returns 0, and saving that would store the channel as
        // silent. Skipping it leaves the record's default of 1.
        if (this->*channel.mixer) (*record).*channel.savedVolume = GetVolume(channel.type);
    }
    record->enableSounds = enableSounds_;
    records.push_back(std::move(record));
}

void SoundManager::LoadSavegame(const SaveData& data) {
    const auto& record = static_cast<const Record&>(data);
    // An empty map is what a fresh record holds, so the current switches stay as they are.
    if (!record.enableSounds.empty()) enableSounds_ = record.enableSounds;
    for (const Channel& channel : kChannels) {
        SetVolume(channel.type, record.*channel.savedVolume);
        // Sounds may already be playing when the save is loaded, and the switch alone only holds
        // back new ones.
        if (!IsChannelOn(channel.type)) StopChannel(channel.type);
    }
}

}  // namespace driftline

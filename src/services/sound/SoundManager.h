#pragma once

#include <deque>

#include "engine/audio/AudioSource.h"
#include "engine/core/OrderedMap.h"
#include "framework/save/SaveData.h"
#include "services/sound/SoundDef.h"

namespace driftline {

/// Plays every sound of the game on pooled sources. Its static operations do nothing while there is no manager,
/// and those that return a source return null when nothing plays.
class SoundManager : public Component {
public:
    using SoundType = driftline::SoundType;

    /// A sound, given by its definition or by its name.
    struct Cue {
        Cue(const AssetRef<SoundDef>& sound) : definition(sound.get()) {}
        Cue(const SoundDef& sound) : definition(&sound) {}
        template <std::convertible_to<std::string_view> Name>
        Cue(const Name& soundName) : name(soundName) {}

        const SoundDef* definition = nullptr;
        std::string_view name;
    };

    struct SoundManagerSaveData : SaveData {
        float mainMixerVolume = 1, musicMixerVolume = 1, sfxMixerVolume = 1;
        float sfx2MixerVolume = 1, voiceMixerVolume = 1, ambientMixerVolume = 1;
        OrderedMap<SoundType, bool> enableSounds;
        REFLECT(SoundManagerSaveData, mainMixerVolume, musicMixerVolume, sfxMixerVolume, sfx2MixerVolume,
                voiceMixerVolume, ambientMixerVolume, enableSounds)
    };

    static SoundManager* Instance() { return instance_; }

    static AudioSource* Play(Cue sound, float volume = 1, float pitch = 1);
    static AudioSource* Play(Cue sound, Vector3 position, float volume = 1, float pitch = 1);
    static AudioSource* FadeIn(Cue sound, float time, float volume = 1, float pitch = 1);
    static AudioSource* FadeIn(Cue sound, Vector3 position, float time, float volume = 1, float pitch = 1);
    /// The source goes on playing, at volume 0.
    static void FadeOut(AudioSource* source, float time);
    /// Fades the source out, switches it to `sound` and fades it in, each over `time`. Starts a source if given none.
    static AudioSource* CrossFade(AudioSource* source, Cue sound, float time, float volume = 1);
    static bool IsPlaying(const AudioSource* source, Cue sound);

    /// Stops the channel's sounds, also when switching it on.
    static void EnableSounds(SoundType type, bool b);
    static bool IsChannelOn(SoundType type);
    static void StopAllSounds();
    /// Linear, 0 to 1.
    static float GetVolume(SoundType type);
    static void SetVolume(SoundType type, float volume);

    void OnCreate() override;
    const AssetRef<AudioMixer>& GetMixer(SoundType type) const;

    AssetRef<AudioMixer> mainMixer, musicMixer, sfxMixer, sfx2Mixer, voiceMixer, ambientMixer;
    std::vector<AssetRef<SoundDef>> sounds;
    REFLECT(SoundManager, mainMixer, musicMixer, sfxMixer, sfx2Mixer, voiceMixer, ambientMixer, sounds)

private:
    /// One source of the pool.
    struct Sound {
        Ref<AudioSource> audioSource;
        /// Fixed when the source is made.
        bool sceneSound = false;
        /// Its running fade or cross-fade.
        SequenceHandle fxThread;
        const SoundDef* currentSound = nullptr;
    };

    const SoundDef* Resolve(Cue sound) const;
    AudioSource* PlayDefinition(const SoundDef& sound, float volume, float pitch);
    Sound& GetSound(const AssetRef<AudioMixer>& mixer, bool is3d, bool isScene);
    Sound& RecordOf(const AudioSource& source);
    void StopChannel(SoundType type);
    void StopAllSceneSounds(const std::string& sceneName);

    AudioSource* VolumeLerp(AudioSource* source, float startVolume, float endVolume, float time);
    void ReplaceFade(Sound& sound, Sequence fade);
    Sequence VolumeLerpCR(Ref<AudioSource> source, float startVolume, float endVolume, float time);
    Sequence CrossFadeCR(Ref<AudioSource> source, const SoundDef* sound, float targetVolume, float time);

    void SaveSavegame(SaveRecords& records);
    void LoadSavegame(const SaveData& data);

    static inline Ref<SoundManager> instance_;
    std::deque<Sound> pool_;
    OrderedMap<SoundType, bool> enableSounds_;
    RandomStream random_;
};

}  // namespace driftline

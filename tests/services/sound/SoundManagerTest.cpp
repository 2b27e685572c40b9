/*
 * Drives SoundManager through real fades, channel switches, restarts and scene loads. Launch
 * builds the manager and then loads the save, both at the start of a test and again after a
 * restart, so saved settings reach a fresh manager. The mix is judged by ear, so to speak: Listen
 * advances the game and renders the loopback output frame by frame, then returns the loudest
 * sample. The loop test decodes clips directly and needs no output.
 */
#include "services/sound/SoundManager.h"

#include "engine/audio/AudioOutput.h"
#include "framework/save/SaveSystem.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() { Launch(); }

    void Launch() {
        Build(R"({"template": "templates/managers/sound_manager"})");
        SaveSystem::Load(true);
    }

    /// Plays on through the loopback device and returns the peak of what came out.
    float Listen(float seconds) {
        // Holds one game frame of sound in two channels. With rates of 48,000 and 60, for example,
        // that is 2 × 48,000 / 60 = 1,600 floats.
        std::vector<float> frame(2 * AudioOutput::kLoopbackRate / Time::TargetFrameRate());
        float peak = 0;
        for (int i = RoundToInt(seconds * Time::TargetFrameRate()); i > 0; --i) {
            RunFrames();
            // Rendering one frame of audio after each game frame keeps the fades, which the game
            // advances, in step with the sound that is heard.
            Service<AudioOutput>().Render(frame);
            for (float sample : frame) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }
};

TEST_F(SoundManagerTest, TheMixCrossFadesWithoutClipping) {
    Service<AudioOutput>().OpenLoopback();
    AudioSource* music = SoundManager::CrossFade(nullptr, "MenuMusic", 1);
    // Six seconds reach well past the one-second fade, so the peak is taken with the music at full
    // level.
    EXPECT_GT(Listen(6), 0.05f);

    EXPECT_EQ(SoundManager::CrossFade(music, "RunMusic", 1), music);
    // The next two calls listen from 0.95 s to 1.05 s after the cross-fade began. Near silence
    // there means that the old track has faded out before the new one rises; two overlapping fades
    // would be too loud.
    Listen(0.95f);
    EXPECT_LT(Listen(0.1f), 0.03f);
    SoundManager::FadeIn("Surf", 1);
    // The peak of music and surf together is the level that the effects below must rise above,
    // while staying under full scale, which is 1.
    const float bed = Listen(6);
    EXPECT_TRUE(SoundManager::IsPlaying(music, "RunMusic"));

    const AudioSource* splash = SoundManager::Play("Splash");
    SoundManager::Play("Perfect");
    EXPECT_THAT(Listen(2), testing::AllOf(testing::Gt(bed), testing::Lt(1)));
    EXPECT_FALSE(splash->IsPlaying());
}

TEST_F(SoundManagerTest, LoopsJoinWithoutAClick) {
    for (const AssetRef<SoundDef>& sound : SoundManager::Instance()->sounds) {
        if (!sound->isLoop) continue;
        const AudioClip& clip = *sound->audioClip.at(0);
        ASSERT_EQ(clip.channels, 2);
        // Room for the whole clip plus 2,000 more frames, times two channels. A clip of 1 s at
        // 44,100 Hz gives 2 × 46,100 = 92,200 values, and a looping read must fill them all by
        // starting again.
        std::vector<int16_t> samples(2 * (RoundToInt(clip.seconds * clip.sampleRate) + 2000));
        ASSERT_EQ(ClipDecoder(clip).Read(samples, true), samples.size());

        // Samples of the two channels alternate, so the previous value of the same channel lies
        // two places back. That also means from must be at least 2.
        const auto largestStep = [&](size_t from, size_t count) {
            int largest = 0;
            for (size_t i = from; i < from + count; ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
            return largest;
        };
        // The 2,000 extra frames are 4,000 values, so this is the index of the first value after
        // the clip has started over.
        const size_t seam = samples.size() - 4000;
        // The 16 values around the join may not jump further than the loudest ordinary step
        // nearby. The reference windows end at seam - 11 and begin at seam + 10, so the join
        // itself never raises the limit, and the second one stops exactly at the end of the
        // buffer.
        EXPECT_LE(largestStep(seam - 8, 16), std::max(largestStep(seam - 4000, 3990), largestStep(seam + 10, 3990)))
            << sound->name;
    }
}

TEST_F(SoundManagerTest, AChannelThatIsSwitchedOffStaysOffThroughFadesAndRestarts) {
    AudioSource* music = SoundManager::CrossFade(nullptr, "MenuMusic", 1);
    RunSeconds(2);
    SoundManager::CrossFade(music, "RunMusic", 1);
    // Switched off while the cross-fade is still under way, so the half that would bring in the
    // new track must not start it again.
    SoundManager::EnableSounds(SoundType::Music, false);
    SoundManager::SetVolume(SoundType::Sfx, 0.5f);
    EXPECT_FALSE(SoundManager::CrossFade(music, "MenuMusic", 1));
    RunSeconds(3);
    EXPECT_FALSE(music->IsPlaying());

    // The save must be written before Restart, and Launch must come after it, because the checks
    // below read the settings from a newly built manager.
    SaveSystem::Save(0);
    Restart();
    Launch();
    EXPECT_FALSE(SoundManager::Play("MenuMusic"));
    EXPECT_NEAR(SoundManager::GetVolume(SoundType::Sfx), 0.5f, 1e-5f);
}

TEST_F(SoundManagerTest, SourcesAreReusedAndSceneSoundsEndWithTheScene) {
    const AudioSource* first = SoundManager::Play("Splash");
    EXPECT_NE(SoundManager::Play("Splash"), first);
    // Both splashes have ended by now, so the next Play takes the first source again instead of
    // another one.
    RunSeconds(2);
    EXPECT_EQ(SoundManager::Play("Splash"), first);

    const AudioSource* surf = SoundManager::Play("Surf");
    const AudioSource* music = SoundManager::Play("RunMusic");
    // The scene has to exist as an asset before it is loaded. It is empty, so it brings no sounds
    // of its own.
    WriteAsset("scenes/empty.json", R"({"objects": []})");
    LoadScene("empty");
    EXPECT_FALSE(surf->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    // An unknown name gives null and a log line, not a failure.
    EXPECT_FALSE(SoundManager::Play("Kazoo"));
    EXPECT_TRUE(log.Contains("Unknown sound Kazoo!"));
}

}  // namespace
}  // namespace driftline

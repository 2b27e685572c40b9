/*
 * Checks clips that are too big to be held in memory and are read from their file during playback.
 * The fixture copies a shipped sound into the test's assets, which leaves the test free to delete
 * it. One test compares the samples with those decoded from memory; the other removes the file
 * under a loaded clip.
 */
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

namespace fs = std::filesystem;

class AudioClipTest : public EngineTest {
protected:
    /// A shipped loop long enough to be read as it plays, under a name of the test's own.
    AssetRef<AudioClip> LoadLongClip() {
        std::ifstream in(fs::path(Device::AssetFolder()) / "audio/wash.ogg", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        // A shorter file would be held in memory, and the tests would no longer cover reading from
        // disk.
        EXPECT_GE(bytes.size(), AudioClip::kReadAsPlayedBytes);
        WriteAsset("audio/long.ogg", bytes);
        return Assets::Load<AudioClip>("audio/long.ogg");
    }

    static std::vector<int16_t> Decode(const AudioClip& clip) {
        std::vector<int16_t> samples(20000);
        // Read tells how many samples it delivered, and the unused rest of the buffer is cut off,
        // so the comparison covers real sound only.
        samples.resize(ClipDecoder(clip).Read(samples, false));
        return samples;
    }
};

TEST_F(AudioClipTest, ALongClipIsReadFromItsFileAsItPlaysAndSoundsTheSame) {
    const AssetRef<AudioClip> clip = LoadLongClip();
    EXPECT_TRUE(clip->encoded.empty());
    // A copy that carries the bytes itself and names no file, so its decoder has to work from
    // memory.
    AudioClip held = *clip;
    held.encoded = Assets::ReadFile("audio/long.ogg");
    held.file.clear();
    EXPECT_EQ(Decode(*clip), Decode(held));
    EXPECT_GT(clip->seconds, 1);
}

TEST_F(AudioClipTest, ALongClipWhoseFileHasGoneIsLoggedAndFallsSilent) {
    const AssetRef<AudioClip> clip = LoadLongClip();
    fs::remove(clip->file);
    // A decoder made directly throws. When a source plays the same clip, the failure must end the
    // playback and not reach the frame loop.
    EXPECT_THROW(ClipDecoder{*clip}, DataError);

    ExpectErrors();
    Service<AudioOutput>().OpenLoopback();
    auto& source = Build("{}").AddComponent<AudioSource>();
    source.clip = clip;
    source.Play();
    RunFrames(2);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace driftline

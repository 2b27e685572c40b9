/*
 * Feeds damaged replays through the reader and the playback, to show that a bad recording is
 * either refused or played without a crash. One mutant's path is: build a heat, unpack its binary
 * form, damage the raw bytes, pack them again, bundle them and read the bundle back. What the
 * reader accepts goes to the PlaybackManager of a built ghost scene and is stepped through sample
 * by sample. One generator with a constant seed drives the damage, so a failing mutant comes up
 * again on the next run with the same standard library.
 */
#include <random>

#include "framework/save/ByteStreamExtension.h"
#include "ocean/WaveGenerator.h"
#include "run/ghost/PlaybackManager.h"
#include "run/ghost/ReplayBundle.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

constexpr int kMutants = 500;

/// A short heat in every pass mode, so that mutations meet flags, parameters and scores.
RecordingData Heat(int samples) {
    RecordingData heat;
    heat.waveName = "beach_barrel";
    heat.wavePointCount = {97, 105};
    heat.waveSize = {0.3f, 0.3f, 1.0f};
    heat.animParametersToRecordIds = {1, 2, 3};
    for (int i = 0; i < samples; ++i) {
        const float t = static_cast<float>(i) / 30;
        heat.waveEvents.push_back({i % 3 == 0, t, {}, 0.4f + t / 100});
        heat.surferEvents.push_back({.isPhysics = i % 3 == 0, .time = t, .waveT = 0.45f - t / 100,
                                     .positionRelativeToCrest = {5, -1, 0}, .stateHash = -1938478, .animTime = t,
                                     .animParams = {0.5f, -0.5f, 1}});
    }
    heat.scoreEvents = {{0.5f, Score::Cutback, 70}, {1, Score::Backflip, 450}};
    return heat;
}

/// Damages an uncompressed stream the ways that matter: counts and sizes made absurd, bytes changed, an end cut.
Bytes Mutate(Bytes stream, std::mt19937& random) {
    static constexpr int32_t kInteresting[] = {0, -1, 1, 2, 3, 255, 8193, 65536, 1 << 20, INT32_MAX, INT32_MIN};
    const int changes = std::uniform_int_distribution(1, 4)(random);
    // Four bytes is the widest write below. A cut can leave fewer than that, and then the
    // remaining changes are skipped, since size() - 4 would wrap round to a huge unsigned number.
    for (int i = 0; i < changes && stream.size() >= 4; ++i) {
        // The highest offset leaves room for a whole four-byte value: in a stream of 100 bytes it
        // is 96, which overwrites bytes 96 to 99.
        const size_t at = std::uniform_int_distribution<size_t>(0, stream.size() - 4)(random);
        switch (std::uniform_int_distribution(0, 3)(random)) {
            case 0: {
                const int32_t value = kInteresting[std::uniform_int_distribution<size_t>(0, std::size(kInteresting) - 1)(random)];
                // Copied bytewise because the offset need not be a multiple of four.
                std::memcpy(&stream[at], &value, sizeof value);
                break;
            }
            case 1: stream[at] ^= static_cast<uint8_t>(1 << std::uniform_int_distribution(0, 7)(random)); break;
            case 2: {
                const float value = std::numeric_limits<float>::quiet_NaN();
                std::memcpy(&stream[at], &value, sizeof value);
                break;
            }
            // Cuts from the chosen offset on, so at least the last four bytes go; offset 0 leaves
            // an empty stream.
            default: stream.resize(at); break;
        }
    }
    return stream;
}

/// Like another player's replay, damaged on the way: whatever the reader accepts is played back in full.
class ReplayMutationTest : public EngineTest {};

TEST_F(ReplayMutationTest, DamagedReplaysAreRefusedOrPlayedBackSafely) {
    Build(R"({"template": "templates/ocean/playable_wave"})");
    PlaybackManager& playback = *Build(R"({"template": "templates/run/ghosts"})").GetComponentInChildren<PlaybackManager>();
    std::mt19937 random(7);
    int accepted = 0;
    for (int mutant = 0; mutant < kMutants; ++mutant) {
        // The sample count cycles from 0 to 6, so heats without wave and surfer events are damaged
        // too. The stream is unpacked first so that the damage lands in the recording's own fields
        // and not in the compressed data around them.
        const Bytes stream = ByteStreamExtension::Decompress(Heat(mutant % 7).ConvertToBinary()).Data();
        const Bytes entry = ByteStreamExtension::Compress(MemoryStream(Mutate(stream, random)));
        const Bytes bundle = ReplayBundle::Write(std::vector<Bytes>{entry, entry, entry});
        const auto heats = ReplayBundle::Read(bundle);
        if (!heats) continue;
        // Counted as soon as the reader agrees, before playback decides whether a recording is
        // available. The final check needs at least 51 of the 500.
        ++accepted;
        playback.recordingData = std::make_shared<RecordingData>(*heats->front());
        playback.InitPlayback();
        playback.Playback();
        if (!playback.recordingAvailable) continue;
        RecordingData& ghost = *playback.recordingData;
        // Walks a copy of the events, so the loop stays valid even if playing a sample changes the
        // ghost's own list.
        for (const auto& sample : std::vector(ghost.surferEvents)) {
            ghost.PlaySurfer(sample.isPhysics, playback.playheadIndexSurfer, sample.time, true);
        }
        RunFrames();
    }
    // Enough of them get through for the playback to have been tried.
    EXPECT_GT(accepted, kMutants / 10);
}

}  // namespace
}  // namespace driftline

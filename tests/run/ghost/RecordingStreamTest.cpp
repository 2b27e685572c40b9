/*
 * Pins down the byte layout of a ghost recording and of the bundle that carries three of them.
 * Recording builds a small example, ConvertToBinary packs it, and the helpers unpack it again,
 * either through Load or to look at single integers at computed offsets. The bundle tests write
 * such entries with ReplayBundle::Write, spoil bytes or values, and check that Read returns the
 * heats in order or nothing.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "framework/save/ByteStreamExtension.h"
#include "run/ghost/RecordingData.h"
#include "run/ghost/ReplayBundle.h"

namespace driftline {
namespace {

namespace bs = ByteStreamExtension;

RecordingData::SurferEvent Sample(bool isPhysics, float time, size_t params = 2) {
    RecordingData::SurferEvent sample{.isPhysics = isPhysics, .time = time, .waveT = 0.4f + time};
    sample.positionRelativeToCrest = {3 + time, -1, 0.25f};
    sample.rotation = Quaternion(0.5f, 0.5f, -0.5f, 0.5f);
    // Not kept in the stream. It is set here so that the round trip can show it coming back as 0.
    sample.velocity = {1, 2, 3};
    sample.stateHash = -123456 + static_cast<int>(time);
    sample.animTime = time / 2;
    // At time 0 two parameters become 0 and 1.
    for (size_t i = 0; i < params; ++i) sample.animParams.push_back(static_cast<float>(i) + time);
    return sample;
}

// Makes one wave sample and one surfer sample for each flag, a thirtieth of a second apart. An
// empty list gives a recording without samples but still with its two scores.
RecordingData Recording(std::initializer_list<bool> passes) {
    RecordingData recording;
    recording.waveName = "beach_barrel";
    recording.wavePointCount = {97, 105};
    recording.waveSize = {0.3f, 0.31f, 1.05f};
    recording.totalTime = 90.25f;
    recording.initialSurfboardPosition = {1, 2, 3};
    recording.initialSurfboardRotation = Quaternion(0.9f, 0.1f, 0.3f, 0.2f);
    // Two ids for the two parameters of a Sample. The count in the stream follows this list: it is
    // 2 even when there are no samples.
    recording.animParametersToRecordIds = {11, 22};
    float time = 0;
    for (const bool isPhysics : passes) {
        recording.waveEvents.push_back({isPhysics, time, {4, 5, 6}, 0.4f + time});
        recording.surferEvents.push_back(Sample(isPhysics, time));
        time += 1.0f / 30;
    }
    recording.scoreEvents = {{1.5f, Score::Cutback, 70}, {9, Score::RodeoFlip, 812.5f}};
    return recording;
}

MemoryStream Uncompressed(const RecordingData& recording) {
    return bs::Decompress(recording.ConvertToBinary());
}

// Load has to use up the whole stream. Bytes left over would mean that writer and reader disagree
// about the layout.
RecordingData ReadBack(const RecordingData& recording) {
    MemoryStream stream = Uncompressed(recording);
    RecordingData read;
    read.Load(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    return read;
}

// Copies the bytes, so the offset need not be aligned for an int. `at` throws if it lies past the
// end.
int32_t IntAt(const MemoryStream& stream, size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, &stream.Data().at(offset), sizeof value);
    return value;
}

// Items 1 to 7: version 4, name 4 + 12, count 8, size 12, time 4, position 12, rotation 16.
constexpr size_t kWaveModeOffset = 4 + 4 + 12 + 8 + 12 + 4 + 12 + 16;

TEST(RecordingStreamTest, WritingThenReadingGivesBackEveryStoredItem) {
    const RecordingData recording = Recording({false, false, true});
    const RecordingData read = ReadBack(recording);
    EXPECT_FLOAT_EQ(read.version, 1.2f);
    EXPECT_EQ(read.waveName, recording.waveName);
    EXPECT_EQ(read.wavePointCount, recording.wavePointCount);
    EXPECT_EQ(read.waveSize, recording.waveSize);
    EXPECT_EQ(read.totalTime, recording.totalTime);
    EXPECT_EQ(read.initialSurfboardPosition, recording.initialSurfboardPosition);
    EXPECT_EQ(read.initialSurfboardRotation, recording.initialSurfboardRotation);
    ASSERT_EQ(read.waveEvents.size(), 3u);
    ASSERT_EQ(read.surferEvents.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto& wave = read.waveEvents[i];
        EXPECT_EQ(wave.isPhysics, recording.waveEvents[i].isPhysics);
        EXPECT_EQ(wave.time, recording.waveEvents[i].time);
        EXPECT_EQ(wave.waveTime, recording.waveEvents[i].waveTime);
        // The position 4, 5, 6 that went in is not stored, so it reads as 0.
        EXPECT_EQ(wave.position, Vector3(0));
        const auto& surfer = read.surferEvents[i];
        const auto& written = recording.surferEvents[i];
        EXPECT_EQ(surfer.isPhysics, written.isPhysics);
        EXPECT_EQ(surfer.time, written.time);
        EXPECT_EQ(surfer.waveT, written.waveT);
        EXPECT_EQ(surfer.positionRelativeToCrest, written.positionRelativeToCrest);
        EXPECT_EQ(surfer.rotation, written.rotation);
        EXPECT_EQ(surfer.velocity, Vector3(0));
        EXPECT_EQ(surfer.stateHash, written.stateHash);
        EXPECT_EQ(surfer.animTime, written.animTime);
        EXPECT_EQ(surfer.animParams, written.animParams);
    }
    EXPECT_EQ(read.scoreEvents, recording.scoreEvents);
    EXPECT_TRUE(read.allowInterpolation);
}

TEST(RecordingStreamTest, FlagsFollowOnlyAMixedOrEmptyBlock) {
    // Mode 0 stands for physics samples only and 1 for frame samples only, so neither needs flags.
    // Mode 2 is followed by one flag byte a sample, and an empty block has mode 2 with no flags.
    struct Case {
        std::initializer_list<bool> passes;
        int32_t mode;
        size_t flagBytes;
    };
    for (const Case& c : {Case{{true, true}, 0, 0}, Case{{false, false}, 1, 0}, Case{{true, false}, 2, 2},
                          Case{{}, 2, 0}}) {
        const MemoryStream stream = Uncompressed(Recording(c.passes));
        const size_t n = c.passes.size();
        EXPECT_EQ(IntAt(stream, kWaveModeOffset), c.mode);
        EXPECT_EQ(IntAt(stream, kWaveModeOffset + 4), static_cast<int32_t>(n));
        // The wave block starts at byte 72 with mode and count, then come the flags and 8 bytes a
        // sample. For {true, false} that is 72 + 8 + 2 + 16 = 98.
        const size_t surferBlock = kWaveModeOffset + 8 + c.flagBytes + 8 * n;
        EXPECT_EQ(IntAt(stream, surferBlock), c.mode);
        EXPECT_EQ(IntAt(stream, surferBlock + 4), static_cast<int32_t>(n));
        EXPECT_EQ(IntAt(stream, surferBlock + 8), 2);
        // This block has a third integer, the number of parameters, and a sample takes 52 bytes
        // with two of them. For {true, false} the scores start at 98 + 12 + 2 + 104 = 216, and the
        // stream ends at 216 + 4 + 24 = 244.
        const size_t scoreBlock = surferBlock + 12 + c.flagBytes + n * (4 + 4 + 12 + 16 + 4 + 4 + 2 * 4);
        EXPECT_EQ(IntAt(stream, scoreBlock), 2);
        EXPECT_EQ(stream.Data().size(), scoreBlock + 4 + 2 * 12);
        EXPECT_TRUE(ReadBack(Recording(c.passes)).surferEvents.size() == n);
    }
}

TEST(RecordingStreamTest, TheContainerIsTheLegacyOneWithItsTrueSize) {
    const RecordingData recording = Recording({false});
    const Bytes compressed = recording.ConvertToBinary();
    // The checks below read the 13 bytes in front of the data: five fixed ones and the unpacked
    // size as a 64-bit integer.
    ASSERT_GT(compressed.size(), 13u);
    EXPECT_EQ(Bytes(compressed.begin(), compressed.begin() + 5), (Bytes{0x5D, 0x00, 0x00, 0x80, 0x00}));
    uint64_t size = 0;
    std::memcpy(&size, &compressed[5], sizeof size);
    EXPECT_EQ(size, Uncompressed(recording).Data().size());
    uint32_t versionBits = 0;
    // The round trip compares the version with a small tolerance. Here its four bytes must match
    // bit for bit.
    std::memcpy(&versionBits, Uncompressed(recording).Data().data(), sizeof versionBits);
    EXPECT_EQ(versionBits, 0x3F99999Au);
}

TEST(RecordingStreamTest, AVersionOneStreamEndsBeforeTheScores) {
    for (const float version : {1.0f, 1.1f}) {
        MemoryStream stream = Uncompressed(Recording({false}));
        Bytes bytes = stream.Data();
        // The version is the first item, so writing over the first four bytes is enough to make
        // the stream look older.
        std::memcpy(bytes.data(), &version, sizeof version);
        // Cuts off the score block, a count of 4 bytes and two events of 12. Only version 1.0 goes
        // without it; 1.1 must still read both scores.
        if (version == 1.0f) bytes.resize(bytes.size() - 4 - 2 * 12);
        MemoryStream edited(bytes);
        RecordingData read;
        read.Load(edited);
        EXPECT_EQ(read.scoreEvents.size(), version == 1.0f ? 0u : 2u);
        EXPECT_EQ(edited.Remaining(), 0u);
    }
}

TEST(RecordingStreamTest, APlaybackListLongerThanTheRecordedOneSetsOnlyWhatWasRecorded) {
    RecordingData recording = Recording({false, false});
    recording.animParametersToRecordIds = {11, 22, 33};  // A third name that the samples never had.
    const RecordingData read = ReadBack(recording);
    // The first sample has 0 and 1, and the third value stays 0. ReadBack also checks that the
    // longer list does not upset the rest of the stream.
    EXPECT_EQ(read.surferEvents[0].animParams, (std::vector<float>{0, 1, 0}));
}

Bytes Bundle(int heats, const RecordingData& recording) {
    std::vector<Bytes> entries(heats, recording.ConvertToBinary());
    return ReplayBundle::Write(entries);
}

TEST(ReplayBundleTest, ReadsTheFirstThreeHeatsInOrder) {
    std::vector<Bytes> heats;
    // Four heats go in and three must come out. The different total times show which ones, and in
    // what order.
    for (const float total : {10.0f, 20.0f, 30.0f, 40.0f}) {
        RecordingData recording = Recording({false});
        recording.totalTime = total;
        heats.push_back(recording.ConvertToBinary());
    }
    const Bytes bundle = ReplayBundle::Write(heats);
    // Each entry is led by the length of its packed bytes, and the first length stands at the very
    // start.
    int32_t firstLength = 0;
    std::memcpy(&firstLength, bundle.data(), sizeof firstLength);
    EXPECT_EQ(static_cast<size_t>(firstLength), heats[0].size());

    const auto read = ReplayBundle::Read(bundle);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 3u);
    for (int heat = 0; heat < 3; ++heat) EXPECT_EQ((*read)[heat]->totalTime, 10.0f * static_cast<float>(heat + 1));
}

/// Overwrites the int32 at `offset` of the first entry's uncompressed stream.
Bytes WithInt(size_t offset, int32_t value) {
    // Two samples of different kinds, so both blocks carry two flag bytes; the offsets passed in
    // have to allow for them.
    Bytes stream = Uncompressed(Recording({false, true})).Data();
    std::memcpy(&stream[offset], &value, sizeof value);
    MemoryStream edited(stream);
    // Packed again after the change, so the container is intact and only the value inside is
    // wrong. The three entries are alike.
    const Bytes entry = bs::Compress(edited);
    return ReplayBundle::Write(std::vector<Bytes>{entry, entry, entry});
}

TEST(ReplayBundleTest, RefusesWhatAnotherPlayerShouldNotHaveSent) {
    RecordingData badGrid = Recording({false});
    badGrid.wavePointCount = {1000, 1000};
    RecordingData nanSize = Recording({false});
    nanSize.waveSize.y = std::numeric_limits<float>::quiet_NaN();
    RecordingData flatWave = Recording({false});
    flatWave.waveSize.x = 0;
    RecordingData thinGrid = Recording({false});
    thinGrid.wavePointCount = {1, 105};

    Bytes negativeLength = Bundle(3, Recording({false}));
    const int32_t minusOne = -1;
    // Writes over the length in front of the first entry.
    std::memcpy(negativeLength.data(), &minusOne, sizeof minusOne);
    Bytes truncated = Bundle(3, Recording({false}));
    // The last entry's length now promises one byte more than there is.
    truncated.pop_back();
    Bytes damaged = Bundle(3, Recording({false}));
    // Skips the length of 4 bytes and lands on byte 20 of the entry, behind its 13-byte header and
    // so in the packed data. The exclusive or with 0xFF changes the byte whatever it was.
    damaged[4 + 20] ^= 0xFF;

    // Counted for the two mixed samples of WithInt: 72 + 8 for mode and count, 2 flags, 16 for the
    // wave samples and 4 for the surfer mode give 102. The number of parameters follows at 106.
    const size_t surferCount = kWaveModeOffset + 8 + 2 + 2 * 8 + 4;
    // The counts are far beyond the data: the edited stream has 244 bytes, while 1000 wave samples
    // would need 8000. The name is printed with a failure, to tell which case was wrongly
    // accepted.
    const std::pair<const char*, Bytes> cases[] = {
        {"two heats", Bundle(2, Recording({false}))},
        {"no bytes", {}},
        {"a negative length", negativeLength},
        {"a truncated entry", truncated},
        {"damaged data", damaged},
        {"a grid too large", Bundle(3, badGrid)},
        {"a grid too thin", Bundle(3, thinGrid)},
        {"a size that is not a number", Bundle(3, nanSize)},
        {"a size of 0", Bundle(3, flatWave)},
        {"more wave samples than bytes", WithInt(kWaveModeOffset + 4, 1000)},
        {"more surfer samples than bytes", WithInt(surferCount, 1 << 24)},
        {"too many parameters", WithInt(surferCount + 4, 1 << 30)},
        {"a huge name", WithInt(4, 1 << 30)},
    };
    for (const auto& [name, bundle] : cases) EXPECT_FALSE(ReplayBundle::Read(bundle)) << name;
}

}  // namespace
}  // namespace driftline

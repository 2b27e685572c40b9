// The recording stream, version 1.2: little-endian and columnar, so that values of one kind lie side by side for the
// compressor. Each field of every sample of a block follows the same field of the sample before.

#include <fmt/format.h>

#include "framework/save/ByteStreamExtension.h"
#include "run/ghost/RecordingData.h"

namespace driftline {
namespace {

namespace bs = ByteStreamExtension;

/// How the samples of a block were taken. Only a mixed block, or an empty one, carries a flag per sample.
enum PassMode : int32_t { kAllPhysics = 0, kAllFrames = 1, kMixed = 2 };

// Score events are read only from streams numbered above this; for 1.0 itself, reading stops after
// the surfer samples.
constexpr float kFirstVersionWithScores = 1.0f;
// Time and wave time, 8 bytes; a mixed block adds 1 for the flag. The wave object's position isn't
// stored. These sizes must follow any change to the columns, as ReadSampleCount bounds the counts
// with them.
constexpr size_t kWaveSampleBytes = 2 * sizeof(float);
// Time, curve parameter, crest offset, rotation, state and its time.
constexpr size_t kSurferSampleBytes = 9 * sizeof(float) + sizeof(int32_t) + sizeof(float);
// Time, source and points, 12 bytes.
constexpr size_t kScoreEventBytes = 2 * sizeof(float) + sizeof(int32_t);

// Of 5 samples, 5 physics ones give kAllPhysics, none gives kAllFrames and 2 give kMixed.
template <class Event>
int32_t PassModeOf(const std::vector<Event>& events) {
    size_t physics = 0;
    for (const Event& event : events) physics += event.isPhysics ? 1 : 0;
    if (events.empty() || (physics != 0 && physics != events.size())) return kMixed;
    return physics == events.size() ? kAllPhysics : kAllFrames;
}

template <class Event>
void WriteFlags(MemoryStream& ms, int32_t mode, const std::vector<Event>& events) {
    if (mode != kMixed) return;
    for (const Event& event : events) bs::Write(ms, event.isPhysics);
}

// The field's own type decides what bs::Write puts out, so changing a member's type in the header
// changes the format too.
template <class Event, class Field>
void WriteColumn(MemoryStream& ms, const std::vector<Event>& events, Field field) {
    for (const Event& event : events) bs::Write(ms, event.*field);
}

/// A count of 0 or less holds no samples. Any other must fit both the limit and the bytes that are left.
size_t ReadSampleCount(int32_t count, size_t bytesEach, const MemoryStream& ms, const char* what) {
    if (count <= 0) return 0;
    // Checked before any vector is sized, so a false count can't claim memory for samples that the
    // bytes don't hold. Dividing avoids the overflow a product could have: with 90 bytes left and
    // 8 each, 11 samples pass and 12 throw.
    if (count > RecordingData::kMaxSamples || static_cast<size_t>(count) > ms.Remaining() / bytesEach) {
        throw StreamError(fmt::format("the recording can't hold {} {}", count, what));
    }
    return static_cast<size_t>(count);
}

// Outside a mixed block no bytes are read. A mode that is none of the three counts as frames.
template <class Event>
void ReadFlags(MemoryStream& ms, int32_t mode, std::vector<Event>& events) {
    for (Event& event : events) event.isPhysics = mode == kMixed ? bs::ReadBool(ms) : mode == kAllPhysics;
}

template <class Event, class Field, class Reader>
void ReadColumn(MemoryStream& ms, std::vector<Event>& events, Field field, Reader read) {
    for (Event& event : events) event.*field = read(ms);
}

}  // namespace

// The order of the writes is the format, and Load must read in the same order. The version written
// is the constant, not the member, so a recording loaded from an older stream goes out as the
// current one.
Bytes RecordingData::ConvertToBinary() const {
    MemoryStream ms;
    bs::Write(ms, kWrittenVersion);
    bs::Write(ms, std::string_view(waveName));
    bs::Write(ms, wavePointCount);
    bs::Write(ms, waveSize);
    bs::Write(ms, totalTime);
    bs::Write(ms, initialSurfboardPosition);
    bs::Write(ms, initialSurfboardRotation);

    const int32_t waveMode = PassModeOf(waveEvents);
    bs::Write(ms, waveMode);
    bs::Write(ms, static_cast<int32_t>(waveEvents.size()));
    WriteFlags(ms, waveMode, waveEvents);
    WriteColumn(ms, waveEvents, &WaveEvent::time);
    WriteColumn(ms, waveEvents, &WaveEvent::waveTime);

    const int32_t surferMode = PassModeOf(surferEvents);
    // The width of every parameter row comes from the id list, not from the samples.
    const size_t p = animParametersToRecordIds.size();
    bs::Write(ms, surferMode);
    bs::Write(ms, static_cast<int32_t>(surferEvents.size()));
    bs::Write(ms, static_cast<int32_t>(p));
    WriteFlags(ms, surferMode, surferEvents);
    WriteColumn(ms, surferEvents, &SurferEvent::time);
    WriteColumn(ms, surferEvents, &SurferEvent::waveT);
    WriteColumn(ms, surferEvents, &SurferEvent::positionRelativeToCrest);
    WriteColumn(ms, surferEvents, &SurferEvent::rotation);
    WriteColumn(ms, surferEvents, &SurferEvent::stateHash);
    WriteColumn(ms, surferEvents, &SurferEvent::animTime);
    // Parameters go sample by sample, not in columns. Rows are padded or cut to p values: with p
    // at 3, a sample holding 2 gets a 0 as its third, and Load can rely on one width.
    for (const SurferEvent& sample : surferEvents) {
        for (size_t i = 0; i < p; ++i) bs::Write(ms, i < sample.animParams.size() ? sample.animParams[i] : 0.0f);
    }

    bs::Write(ms, static_cast<int32_t>(scoreEvents.size()));
    WriteColumn(ms, scoreEvents, &ScoreEvent::time);
    // Cast to a fixed 4 bytes, which Load reads back as an int. The enum's numeric values are
    // thereby part of the format, so renumbering them changes what stored recordings mean.
    for (const ScoreEvent& event : scoreEvents) bs::Write(ms, static_cast<int32_t>(event.source));
    WriteColumn(ms, scoreEvents, &ScoreEvent::score);
    return bs::Compress(ms);
}

// Fields are overwritten as they are read, so after a throw the object holds a mix of new and old
// values and should be dropped.
void RecordingData::Load(MemoryStream& ms) {
    version = bs::ReadFloat(ms);
    waveName = bs::ReadString(ms);
    wavePointCount = bs::ReadVector2(ms);
    waveSize = bs::ReadVector3(ms);
    totalTime = bs::ReadFloat(ms);
    initialSurfboardPosition = bs::ReadVector3(ms);
    initialSurfboardRotation = bs::ReadQuaternion(ms);

    const int32_t waveMode = bs::ReadInt(ms);
    const int32_t nw = bs::ReadInt(ms);
    const size_t waveFlagBytes = waveMode == kMixed ? 1 : 0;
    // Assigning fresh samples also resets the members that the stream doesn't carry, such as the
    // position.
    waveEvents.assign(ReadSampleCount(nw, kWaveSampleBytes + waveFlagBytes, ms, "wave samples"), {});
    ReadFlags(ms, waveMode, waveEvents);
    ReadColumn(ms, waveEvents, &WaveEvent::time, bs::ReadFloat);
    ReadColumn(ms, waveEvents, &WaveEvent::waveTime, bs::ReadFloat);

    const int32_t surferMode = bs::ReadInt(ms);
    const int32_t ns = bs::ReadInt(ms);
    const int32_t p = bs::ReadInt(ms);
    // Refused before p enters the size of a sample. A negative p passes here and then counts as no
    // parameters.
    if (p > kMaxAnimParams) throw StreamError(fmt::format("the recording can't have {} parameters", p));
    const size_t params = p > 0 ? static_cast<size_t>(p) : 0;
    // With 3 parameters a sample takes 44 + 12 = 56 bytes, or 57 in a mixed block.
    const size_t sampleBytes = kSurferSampleBytes + params * sizeof(float) + (surferMode == kMixed ? 1 : 0);
    surferEvents.assign(ReadSampleCount(ns, sampleBytes, ms, "surfer samples"), {});
    ReadFlags(ms, surferMode, surferEvents);
    ReadColumn(ms, surferEvents, &SurferEvent::time, bs::ReadFloat);
    ReadColumn(ms, surferEvents, &SurferEvent::waveT, bs::ReadFloat);
    ReadColumn(ms, surferEvents, &SurferEvent::positionRelativeToCrest, bs::ReadVector3);
    ReadColumn(ms, surferEvents, &SurferEvent::rotation, bs::ReadQuaternion);
    ReadColumn(ms, surferEvents, &SurferEvent::stateHash, bs::ReadInt);
    ReadColumn(ms, surferEvents, &SurferEvent::animTime, bs::ReadFloat);
    for (SurferEvent& sample : surferEvents) {
        sample.animParams.resize(params);
        for (float& value : sample.animParams) value = bs::ReadFloat(ms);
    }

    // Cleared ahead of the version test, so a reused object can't keep the scores of an earlier
    // load. The negated test also returns for a version that is NaN.
    scoreEvents.clear();
    if (!(version > kFirstVersionWithScores)) return;
    // The count is taken from the stream before ReadSampleCount looks at what remains, so its own
    // 4 bytes aren't counted as room for events.
    scoreEvents.resize(ReadSampleCount(bs::ReadInt(ms), kScoreEventBytes, ms, "score events"));
    ReadColumn(ms, scoreEvents, &ScoreEvent::time, bs::ReadFloat);
    ReadColumn(ms, scoreEvents, &ScoreEvent::source, [](MemoryStream& s) { return static_cast<Score>(bs::ReadInt(s)); });
    ReadColumn(ms, scoreEvents, &ScoreEvent::score, bs::ReadFloat);
}

}  // namespace driftline

/*
 * Packs the heats' compressed recordings into one run of bytes and unpacks them again. Write puts
 * a length before each heat's bytes; Read walks those lengths in the same order and hands each
 * entry to ReadEntry, whose StreamError ends the whole read, so a caller gets all the heats or
 * none.
 */
#include "run/ghost/ReplayBundle.h"

#include "engine/core/Log.h"
#include "framework/save/ByteStreamExtension.h"
#include "run/ghost/RecordingData.h"

namespace driftline::ReplayBundle {
namespace {

std::shared_ptr<const RecordingData> ReadEntry(MemoryStream& bundle) {
    const auto length = static_cast<int32_t>(ByteStreamExtension::ReadInt(bundle));
    // The claimed length is checked before any bytes are taken, so a damaged one can't ask for a
    // huge read. An entry of exactly 8 << 20 bytes still passes.
    if (length < 0 || static_cast<size_t>(length) > kMaxEntryBytes) {
        throw StreamError(fmt::format("an entry claims {} bytes", length));
    }
    // The second limit applies to the unpacked size, which a small entry could otherwise make very
    // large.
    MemoryStream stream = ByteStreamExtension::Decompress(bundle.ReadBytes(length), kMaxRecordingBytes);
    auto recording = std::make_shared<RecordingData>();
    recording->Load(stream);
    if (!recording->HasPlayableWave()) throw StreamError("a recording names a wave that can't be built");
    return recording;
}

}  // namespace

Bytes Write(std::span<const Bytes> heats) {
    MemoryStream bundle;
    for (const Bytes& heat : heats) {
        ByteStreamExtension::Write(bundle, static_cast<int32_t>(heat.size()));
        bundle.WriteBytes(heat);
    }
    return bundle.Data();
}

std::optional<Recordings> Read(std::span<const uint8_t> bytes) {
    MemoryStream bundle(Bytes(bytes.begin(), bytes.end()));
    Recordings recordings;
    try {
        for (int heat = 0; heat < kHeats; ++heat) recordings.push_back(ReadEntry(bundle));
    } catch (const StreamError& error) {
        Log::Warning("A replay can't be read: {}", error.what());
        return std::nullopt;
    }
    return recordings;
}

}  // namespace driftline::ReplayBundle

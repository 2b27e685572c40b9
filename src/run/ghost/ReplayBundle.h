#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/platform/Files.h"

namespace driftline {

class RecordingData;

/// The three heats of a stage, each compressed and preceded by its int32 length; no header, count or trailer.
namespace ReplayBundle {

constexpr int kHeats = 3;
/// More than a stage of three heats can fill.
constexpr size_t kMaxEntryBytes = 8 << 20;
constexpr size_t kMaxRecordingBytes = 16 << 20;

using Recordings = std::vector<std::shared_ptr<const RecordingData>>;

Bytes Write(std::span<const Bytes> heats);
/// Heats 1 to 3; bytes after the third are ignored. Nothing, with the reason logged, unless all three entries are
/// whole, decompress and hold a recording whose wave could be played.
std::optional<Recordings> Read(std::span<const uint8_t> bundle);

}  // namespace ReplayBundle
}  // namespace driftline

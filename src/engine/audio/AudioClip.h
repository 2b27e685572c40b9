#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/assets/Asset.h"

struct stb_vorbis;

namespace driftline {

/// An Ogg Vorbis file, decoded while it plays. A short one stays in memory; a long one, such as a tune or a bed of
/// surf, is read from its file as it plays, each voice reading its own way through it.
class AudioClip : public Asset {
public:
    /// Files from this size on are read as they play.
    static constexpr std::uintmax_t kReadAsPlayedBytes = 64 * 1024;

    static AssetRef<AudioClip> Load(const std::string& file);

    std::string encoded;         ///< A short clip's whole file.
    std::filesystem::path file;  ///< A long clip's, which it is read from.
    int channels = 0;
    int sampleRate = 0;
    float seconds = 0;
};

/// A reading position in a clip, which must outlive it.
class ClipDecoder {
public:
    /// Throws a DataError when the clip isn't Ogg Vorbis, or its file can't be read.
    explicit ClipDecoder(const AudioClip& clip);

    /// Fills `samples`, channels interleaved, and returns how many there were. Fewer than asked means the end.
    size_t Read(std::span<int16_t> samples, bool loop);

private:
    friend class AudioClip;

    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> vorbis_;
    int channels_;
};

}  // namespace driftline

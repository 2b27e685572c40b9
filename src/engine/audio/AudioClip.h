#pragma once

#include <cstdint>
#include <span>

#include "engine/assets/Asset.h"

struct stb_vorbis;

namespace driftline {

/// An Ogg Vorbis file. It stays compressed in memory and is decoded while it plays.
class AudioClip : public Asset {
public:
    static AssetRef<AudioClip> Load(const std::string& file);

    std::string encoded;
    int channels = 0;
    int sampleRate = 0;
    float seconds = 0;
};

/// A reading position in a clip, which must outlive it.
class ClipDecoder {
public:
    /// Throws a DataError when the clip isn't Ogg Vorbis.
    explicit ClipDecoder(const AudioClip& clip);

    /// Fills `samples`, channels interleaved, and returns how many there were. Fewer than asked means the end.
    size_t Read(std::span<int16_t> samples, bool loop);

private:
    friend class AudioClip;

    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> vorbis_;
    int channels_;
};

}  // namespace driftline

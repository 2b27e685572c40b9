/*
 * Opens Ogg Vorbis files and decodes them to 16-bit samples. Load decides by size whether a clip
 * keeps its path or its encoded bytes, and Open picks the stb_vorbis source by whether the path is
 * set. Load also builds a decoder of its own to learn the format and length, so an undecodable
 * file fails there; every further ClipDecoder opens the clip anew and keeps its own position.
 */
#include "engine/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"

namespace driftline {

namespace {

stb_vorbis* Open(const AudioClip& clip, int& error) {
    if (!clip.file.empty()) return stb_vorbis_open_filename(clip.file.c_str(), &error, nullptr);
    return stb_vorbis_open_memory(AsBytes(clip.encoded).data(), static_cast<int>(clip.encoded.size()), &error, nullptr);
}

}  // namespace

AssetRef<AudioClip> AudioClip::Load(const std::string& file) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = file;
    const std::filesystem::path path = Assets::Locate(file);
    std::error_code unknown;
    // On failure file_size returns the largest possible value, which passes the size test, so the
    // error code has to be checked after it.
    if (std::filesystem::file_size(path, unknown) >= kReadAsPlayedBytes && !unknown) {
        clip->file = path;
    } else {
        clip->encoded = Assets::ReadFile(file);
    }

    // The clip's channel count is still 0 here and the decoder copies it, so this one serves for
    // stream queries, not for Read.
    const ClipDecoder decoder(*clip);
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.vorbis_.get());
    clip->channels = std::min(info.channels, 2);
    clip->sampleRate = static_cast<int>(info.sample_rate);
    clip->seconds = stb_vorbis_stream_length_in_seconds(decoder.vorbis_.get());
    return clip;
}

ClipDecoder::ClipDecoder(const AudioClip& clip) : vorbis_(nullptr, stb_vorbis_close), channels_(clip.channels) {
    int error = VORBIS__no_error;
    vorbis_.reset(Open(clip, error));
    if (error == VORBIS_file_open_failure) throw DataError(clip.name + " can't be read");
    if (!vorbis_) throw DataError(clip.name + " is not an Ogg Vorbis file");
}

size_t ClipDecoder::Read(std::span<int16_t> samples, bool loop) {
    const auto decodeInto = [this](std::span<int16_t> room) {
        const int frames = stb_vorbis_get_samples_short_interleaved(vorbis_.get(), channels_, room.data(),
                                                                    static_cast<int>(room.size()));
        // The library counts frames: 4096 stereo frames are 8192 samples.
        return static_cast<size_t>(frames * channels_);
    };
    size_t filled = decodeInto(samples);
    while (loop && filled < samples.size()) {
        stb_vorbis_seek_start(vorbis_.get());
        const size_t more = decodeInto(samples.subspan(filled));
        // A stream that yields nothing even from its start would otherwise keep this loop going
        // forever.
        if (more == 0) break;
        filled += more;
    }
    return filled;
}

}  // namespace driftline

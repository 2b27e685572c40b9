#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"

namespace driftline {

/// One clip sounding on the open audio output, decoded a little ahead of what is heard.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        std::optional<Vector3> position;
    };

    Voice(AssetRef<AudioClip> clip, const Settings& settings);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Applies the settings and decodes ahead; false once the clip has been heard to its end.
    bool Update(const Settings& settings);

private:
    /// Together about 1.5 s, which outlasts a scene load.
    static constexpr size_t kBufferCount = 8;
    static constexpr size_t kBufferFrames = 8192;

    void Apply(const Settings& settings) const;
    void Refill(bool loop);

    AssetRef<AudioClip> clip_;
    ClipDecoder decoder_;
    unsigned source_ = 0;
    std::array<unsigned, kBufferCount> buffers_{};
    std::vector<unsigned> idleBuffers_;
};

}  // namespace driftline

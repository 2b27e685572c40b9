#pragma once

#include <AL/alc.h>

#include <span>

#include "engine/core/Service.h"

namespace driftline {

/// Where sound goes: `Service<AudioOutput>()`. Until it is opened, sources keep time but make no sound.
/// The listener is the main camera.
class AudioOutput : public EngineService {
public:
    static constexpr int kLoopbackRate = 44100;

    ~AudioOutput() override;

    /// Opens the machine's sound device; without one it says so and stays silent.
    void OpenDevice();
    /// Opens a device that only produces samples when Render asks.
    void OpenLoopback();
    /// The next stereo samples of the loopback device, unlimited, so that clipping shows.
    void Render(std::span<float> interleaved);
    bool IsOpen() const { return context_ != nullptr; }

    void OnPhase(FramePhase phase) override;

private:
    void Open(ALCdevice* device, const int* attributes);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
};

}  // namespace driftline

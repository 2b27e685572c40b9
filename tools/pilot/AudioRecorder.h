#pragma once

#include <filesystem>
#include <vector>

namespace driftline {

/// Listens to the game through the loopback device, one frame at a time, and keeps what it heard as a WAV file.
class AudioRecorder {
public:
    explicit AudioRecorder(std::filesystem::path file);
    /// Writes the file.
    ~AudioRecorder();

    /// Takes the sound of a frame that lasted `seconds`.
    void Listen(double seconds);

private:
    std::filesystem::path file_;
    std::vector<float> samples_;  ///< Stereo, interleaved.
    double heardSeconds_ = 0;
};

}  // namespace driftline

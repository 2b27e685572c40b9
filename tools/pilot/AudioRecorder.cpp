/*
 * Renders the sound of each game frame into a growing buffer and writes it all as one WAV file on
 * destruction. The constructor opens the loopback output, which Listen then renders from. Nothing
 * reaches the disk until the recorder goes away.
 */
#include "pilot/AudioRecorder.h"

#include <cmath>
#include <fstream>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

namespace driftline {
namespace {

constexpr int kChannels = 2;
constexpr int kBitsPerSample = 32;
constexpr uint16_t kIeeeFloat = 3;

template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

AudioRecorder::AudioRecorder(std::filesystem::path file) : file_(std::move(file)) {
    Service<AudioOutput>().OpenLoopback();
}

void AudioRecorder::Listen(double seconds) {
    const auto heardFrames = [](double time) {
        return static_cast<size_t>(std::llround(time * AudioOutput::kLoopbackRate));
    };
    // Counts come from the rounded running total, so that rounding errors don't pile up. At 100.4
    // sample frames per game frame the totals are 100, 201 and 301, and the counts 100, 101 and
    // 100.
    const size_t from = heardFrames(heardSeconds_);
    heardSeconds_ += seconds;
    const size_t count = heardFrames(heardSeconds_) - from;
    samples_.resize(samples_.size() + kChannels * count);
    Service<AudioOutput>().Render(std::span(samples_).last(kChannels * count));
}

// Float samples, so that anything beyond full scale is kept and shows.
AudioRecorder::~AudioRecorder() {
    const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * sizeof(float));
    std::ofstream out(file_, std::ios::binary);
    out.write("RIFF", 4);
    // The size of all that follows this field: 4 for WAVE, 8 + 18 for fmt, 8 + 4 for fact and 8
    // for the data header make 50.
    Put<uint32_t>(out, 50 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put<uint32_t>(out, 18);
    Put<uint16_t>(out, kIeeeFloat);
    Put<uint16_t>(out, kChannels);
    Put<uint32_t>(out, AudioOutput::kLoopbackRate);
    Put<uint32_t>(out, AudioOutput::kLoopbackRate * kChannels * kBitsPerSample / 8);
    Put<uint16_t>(out, kChannels * kBitsPerSample / 8);
    Put<uint16_t>(out, kBitsPerSample);
    Put<uint16_t>(out, 0);
    out.write("fact", 4);
    Put<uint32_t>(out, 4);
    Put<uint32_t>(out, static_cast<uint32_t>(samples_.size() / kChannels));
    out.write("data", 4);
    Put<uint32_t>(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples_.data()), dataBytes);
    // A failed stream ignores later writes and stays failed, so one check at the end covers them.
    if (!out) Log::Error("Can't write the sound to {}", file_.string());
}

}  // namespace driftline

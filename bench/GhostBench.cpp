#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Random.h"
#include "run/ghost/RecordingData.h"

namespace driftline {
namespace {

constexpr int kSamplesOfAHeat = 3600;  // A 90 s heat in frames at 30 a second, with its fades and new waves.
constexpr int kScoresOfAHeat = 60;

/// A ride that weaves up and down the face, with the small noise of a real one.
RecordingData HeatOfRiding() {
    RecordingData heat;
    heat.waveName = "beach_barrel";
    heat.wavePointCount = {97, 105};
    heat.waveSize = {0.3f, 0.3f, 1.05f};
    heat.animParametersToRecordIds = {1, 2, 3, 4, 5};
    for (int i = 0; i < kSamplesOfAHeat; ++i) {
        const float t = static_cast<float>(i) / 30;
        const float noise = Random::Range(-0.01f, 0.01f);
        heat.waveEvents.push_back({false, t, {}, 0.3f + t * 0.002f});
        RecordingData::SurferEvent sample{.time = t, .waveT = 0.45f + 0.02f * std::sin(t) + noise};
        sample.positionRelativeToCrest = {4 + 3 * std::sin(t * 0.7f), -1.5f + noise, 0};
        sample.rotation = AngleAxis(40 * std::sin(t * 0.7f), kUp);
        sample.stateHash = i / 200;
        sample.animTime = std::fmod(t, 1.0f);
        sample.animParams = {std::sin(t), std::cos(t), noise, 0.3f, 0};
        heat.surferEvents.push_back(std::move(sample));
    }
    for (int i = 0; i < kScoresOfAHeat; ++i) heat.scoreEvents.push_back({i * 1.5f, Score::Cutback, 70.0f + i});
    return heat;
}

/// What the run does behind the black screen between heats.
void StoreAHeatsRecording(benchmark::State& state) {
    const RecordingData heat = HeatOfRiding();
    size_t bytes = 0;
    for (auto _ : state) bytes = heat.ConvertToBinary().size();
    state.counters["compressedBytes"] = static_cast<double>(bytes);
}
BENCHMARK(StoreAHeatsRecording)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace driftline

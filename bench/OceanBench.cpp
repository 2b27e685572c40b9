/*
 * Times three costs of the ocean: a depth query against the wave's surface, a rebuild of a wave
 * shape's textures, and a drawn frame. The query and the frame both start from ShowWave, which
 * lets the scene play before it hands over the playable wave.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "ocean/WaveGenerator.h"
#include "pilot/Pilot.h"

namespace driftline {
namespace {

WaveGenerator& ShowWave(Pilot& pilot) {
    pilot.LoadScene("dev/wave");
    pilot.RunSeconds(4);
    return *WaveGenerator::GetPlayableWave();
}

void WaveSurfaceQuery(benchmark::State& state) {
    Pilot pilot({});
    const WaveGenerator& wave = ShowWave(pilot);
    int i = 0;
    for (auto _ : state) {
        // Cycles through 130 points from 0.41 to 0.539, so that successive queries differ.
        const float t = 0.41f + 0.001f * static_cast<float>(++i % 130);
        benchmark::DoNotOptimize(wave.GetDepth({2, 2, wave.GetZ(t)}, -kUp));
    }
}
BENCHMARK(WaveSurfaceQuery);

void WaveShapeBake(benchmark::State& state) {
    Pilot pilot({});
    WaveAnimation& shape = *Assets::Load<WaveAnimation>("data/waves/slab");
    for (auto _ : state) {
        // Cleared so that no pass starts with the array the last one left.
        shape.displacementArray = nullptr;
        shape.RefreshTextures(true);
    }
}
BENCHMARK(WaveShapeBake)->Unit(benchmark::kMillisecond);

/// Sky, sea and spray, including reading the picture back.
void WaveFrame(benchmark::State& state) {
    PilotOptions options;
    options.size = "1280x720";
    options.antialiasing = Antialiasing::Off;
    Pilot pilot(options);
    ShowWave(pilot);
    // Draws once before timing, which keeps the first picture's one-off costs out.
    pilot.Draw();
    for (auto _ : state) {
        pilot.RunFrames();
        benchmark::DoNotOptimize(pilot.Draw());
    }
}
BENCHMARK(WaveFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace driftline

/*
 * Times whole frames of the wave scene, simulation and drawing together, once with its effects and
 * once without. The scene plays for six seconds first, so that the timing starts on a developed
 * wave.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "pilot/Pilot.h"

namespace driftline {
namespace {

/// A whole frame of the peeling wave at 1280 x 720, as the game draws it.
void WaveFrame(benchmark::State& state, bool withEffects) {
    const Window window({.offscreen = true});
    Pilot pilot({});
    pilot.LoadScene("dev/wave");
    pilot.RunSeconds(6);
    // The search is made once, so it reaches the renderers that exist after those six seconds.
    for (Renderer* each : Scenes::FindComponents<Renderer>()) {
        if (!withEffects && each->Object().layer == Layer::FX) each->SetEnabled(false);
    }
    FrameRenderer renderer(Antialiasing::OnHardware);
    const auto frame = [&] {
        pilot.RunFrames();
        renderer.Draw(1280, 720);
        // Waits for the drawing to end, so that its cost falls within the pass that asked for it.
        renderer.Device().Finish();
    };
    frame();  // Compiles the shaders.
    for (auto _ : state) frame();
}

BENCHMARK_CAPTURE(WaveFrame, Whole, true)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_CAPTURE(WaveFrame, WithoutEffects, false)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace driftline

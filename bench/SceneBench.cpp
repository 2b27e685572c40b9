/*
 * Times a frame over 2000 objects whose one component does next to nothing, so that the result is
 * mostly the engine's own cost per component.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/SceneObject.h"
#include "pilot/Pilot.h"

namespace driftline {
namespace {

struct Idler : Component {
    void OnFrame() override { benchmark::DoNotOptimize(this); }
};

void FrameOf2000IdleComponents(benchmark::State& state) {
    Pilot pilot({});
    for (int i = 0; i < 2000; ++i) SceneObject::Create("Idler").AddComponent<Idler>();
    for (auto _ : state) pilot.RunFrames();
}
BENCHMARK(FrameOf2000IdleComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace driftline

#include <benchmark/benchmark.h>

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/Skinning.h"
#include "engine/scene/Scenes.h"
#include "frontend/character/CharacterVisuals.h"
#include "pilot/Pilot.h"

namespace driftline {
namespace {

CharacterVisuals& FirstSurfer(Pilot& pilot) {
    Log::SetPrintedLevel(LogLevel::Warning);
    pilot.LoadScene("dev/looks");
    pilot.RunFrames(2);
    return *Scenes::FindComponent<CharacterVisuals>();
}

/// With the frame that clears the old avatar away and binds the new one.
void BuildOneLook(benchmark::State& state) {
    Pilot pilot({});
    CharacterVisuals& surfer = FirstSurfer(pilot);
    for (auto _ : state) {
        surfer.BuildChar(false);
        pilot.RunFrames();
    }
}
BENCHMARK(BuildOneLook)->Unit(benchmark::kMillisecond);

/// Every blend of the ride is part-way, which plays the most clips at once.
void AnimateOneSurfer(benchmark::State& state) {
    Pilot pilot({});
    CharacterVisuals& surfer = FirstSurfer(pilot);
    Animator& animator = *surfer.CurrentAnimator();
    animator.Play("SurfingBlend");
    for (const char* parameter : {"Leans", "Turns", "SurfStance", "HandInWater"}) animator.SetFloat(parameter, -0.4f);
    animator.SetFloat("Pumping", 0.4f);
    for (auto _ : state) {
        animator.Update(1.0f / 30);
        benchmark::DoNotOptimize(surfer.body->SkinMatrices().data());
        benchmark::DoNotOptimize(surfer.hair->SkinMatrices().data());
    }
}
BENCHMARK(AnimateOneSurfer)->Unit(benchmark::kMicrosecond);

/// Where a software renderer's processor places the body's and the hair's vertices each frame.
void PoseOneSurfer(benchmark::State& state) {
    Pilot pilot({});
    CharacterVisuals& surfer = FirstSurfer(pilot);
    PosedVertices posed;
    for (auto _ : state) {
        for (SkinnedMeshRenderer* part : {surfer.body.Get(), surfer.hair.Get()}) {
            posed.Pose(*part->mesh, part->SkinMatrices());
            benchmark::DoNotOptimize(posed.positions.data());
        }
    }
}
BENCHMARK(PoseOneSurfer)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace driftline

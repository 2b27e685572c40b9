/*
 * Times one animator update on a skeleton built in code. The root carries a chain of 33 bones,
 * each created under the one before, and the controller lists a position and a rotation property
 * for each bone. MakeBlend then turns those properties into a tree of motions for the single
 * looping state. Each timed pass advances the animator by a thirtieth of a second and reads the
 * last bone's world matrix.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/platform/TemporaryFolder.h"

namespace driftline {
namespace {

// A rider in the thick of a turn: three blends deep, so that eight clips play at once.
constexpr int kBones = 33;
constexpr int kBlendDepth = 3;
constexpr int kKeys = 30;

// Recurses down to depth 0, where each leaf gets a clip of its own with one track per controller
// property. The slot stored for a property is its track's index.
Motion MakeBlend(const AnimatorController& controller, int depth, float threshold) {
    Motion motion;
    motion.threshold = threshold;
    if (depth > 0) {
        motion.children = {MakeBlend(controller, depth - 1, -1), MakeBlend(controller, depth - 1, 1)};
        return motion;
    }
    TrackGroup group;
    // Key times run from 0 to 29/30, so the last key falls just short of 1.
    for (int key = 0; key < kKeys; ++key) group.keys.push_back({static_cast<float>(key) / kKeys});
    for (const AnimatedProperty& property : controller.properties) {
        motion.slots.push_back(static_cast<int>(group.tracks.size()));
        group.tracks.push_back({property, std::vector(kKeys, Vector4(0.5f))});
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->Add(std::move(group));
    motion.clip = clip;
    return motion;
}

void AnimateOneSkeleton(benchmark::State& state) {
    const TemporaryFolder folder;
    const VirtualClock clock;
    const Engine engine(clock, {folder.Path()});
    SceneObject& root = SceneObject::Create("Rider");
    auto controller = std::make_shared<AnimatorController>();
    SceneObject* bone = &root;
    for (int i = 0; i < kBones; ++i) {
        bone = &SceneObject::Create("Bone" + std::to_string(i), bone);
        for (const char* channel : {"position", "rotation"})
            controller->properties.push_back({bone->name, channel, true});
    }
    controller->parameters.push_back({"Turns"});
    AnimatorState& riding = controller->layers.emplace_back().states.emplace_back();
    riding.loop = true;
    // The properties must be complete by now, since each leaf copies them into its tracks: 33
    // bones by 2 channels make 66.
    riding.motion = MakeBlend(*controller, kBlendDepth, 0);
    auto& animator = root.AddComponent<Animator>();
    animator.SetController(controller);

    for (auto _ : state) {
        animator.Update(1.0f / 30);
        benchmark::DoNotOptimize(&bone->LocalToWorld());
    }
}
BENCHMARK(AnimateOneSkeleton)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace driftline

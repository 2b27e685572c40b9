#include "engine/Engine.h"

#include <malloc.h>

#include "engine/core/Random.h"
#include "engine/core/Timeline.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/SequenceScheduler.h"
#include "engine/scene/World.h"

namespace driftline {
namespace {

using detail::RunServices;
using Moment = SequenceScheduler::Moment;

/// Blocks from this size on come straight from the system and go back to it when freed. Left to itself the allocator
/// raises this bar to the largest block freed so far, and from then on a decoded picture or a mesh that was let go
/// stays counted as the game's, scattered through the heap where trimming cannot reach it.
constexpr int kLargeBlockBytes = 128 * 1024;
/// The heap's free pages go back to the system this often. The renderer's threads and the game free in small blocks
/// among others that stay, so that over a long session the heap's free space grows while its blocks in use do not
/// (23 to 32 MiB of free space against 56 to 60 in use over 20 stages), and each page of it that a frame touched
/// stays counted. A trim takes about 3 ms.
constexpr double kTrimSeconds = 5;

void RunStep(LifeCycle& lifeCycle) {
    lifeCycle.RunStarts();
    lifeCycle.RunSteps();
    RunServices(FramePhase::AfterStep);
    Service<SequenceScheduler>().Resume(Moment::Step);
}

}  // namespace

Engine::Engine(const Clock& clock, const EngineConfig& config) {
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    Service<Timeline>().Start(clock);
    Service<Device>().dataFolder = config.dataFolder;
    Service<Input>();
    Random::Seed(config.seed);
}

Engine::~Engine() {
    // An OnDestroy may leave new objects behind.
    while (Service<World>().root.ChildCount() > 0) Service<World>().DestroyObjects(true);
    Service<LifeCycle>().CollectGarbage();
    detail::DestroyServices();
}

void Engine::Frame() {
    Timeline& timeline = Service<Timeline>();
    LifeCycle& lifeCycle = Service<LifeCycle>();
    SequenceScheduler& sequences = Service<SequenceScheduler>();

    timeline.BeginFrame();
    lifeCycle.RunStarts();
    RunServices(FramePhase::Input);
    RunServices(FramePhase::Pointer);
    while (timeline.NextStep()) RunStep(lifeCycle);

    lifeCycle.RunStarts();
    lifeCycle.RunFrames();
    sequences.Resume(Moment::Frame);
    RunServices(FramePhase::Tween);
    RunServices(FramePhase::Animation);

    lifeCycle.RunStarts();
    lifeCycle.RunLateFrames();
    RunServices(FramePhase::Effects);
    RunServices(FramePhase::Layout);
    RunServices(FramePhase::Draw);

    sequences.Resume(Moment::EndOfFrame);
    lifeCycle.CollectGarbage();
    Service<World>().AdvanceLoad();
    if (timeline.unscaledTime - lastTrim_ >= kTrimSeconds) {
        lastTrim_ = timeline.unscaledTime;
        malloc_trim(0);
    }
}

void Engine::Quit() {
    Service<LifeCycle>().RunQuit();
}

}  // namespace driftline

/*
 * Times frames of a screen of 300 grid-laid buttons on which nothing changes between frames. Each
 * pass runs the pilot for a frame and collects the canvas's draw list, and the counters show the
 * draw calls of a frame and the layouts done while timing.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/scene/Template.h"
#include "pilot/Pilot.h"

namespace driftline {
namespace {

/// A frame and the painting of its canvas, without the graphics processor's share.
void UnchangedScreenOf300Buttons(benchmark::State& state) {
    Pilot pilot({});
    SceneObject& screen = Instantiate(*Assets::Load<Template>("templates/ui/screen"));
    auto& grid = screen.AddComponent<GridLayoutGroup>();
    grid.cellSize = {80, 30};
    grid.spacing = {5, 5};
    for (int i = 0; i < 300; ++i) Instantiate(*Assets::Load<Template>("templates/ui/button"), &screen);

    DrawList items;
    const auto runFrame = [&] {
        pilot.RunFrames();
        // Emptied each frame, so that the size read at the end counts one frame's items.
        items.clear();
        screen.GetComponent<Canvas>()->Draw(items);
    };
    const auto layoutCount = [&] {
        int count = Service<CanvasSystem>().LayoutCount();
        for (const TextLabel* label : screen.GetComponentsInChildren<TextLabel>()) count += label->LayoutCount();
        return count;
    };
    // The first frame takes the layouts that building the screen causes, and the count after it is
    // the baseline.
    runFrame();
    const int settled = layoutCount();
    for (auto _ : state) runFrame();
    state.counters["drawCalls"] = static_cast<double>(items.size());
    state.counters["layouts"] = layoutCount() - settled;
}
BENCHMARK(UnchangedScreenOf300Buttons)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace driftline

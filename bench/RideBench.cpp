#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "pilot/MenuSteps.h"
#include "pilot/Pilot.h"
#include "pilot/rider/Rider.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "surfer/body/Surfer.h"

namespace driftline {
namespace {

/// A heat of the tube stage ridden by the expert rider, undrawn. Each iteration is a second of game time;
/// `realTimeFactor` is how much faster than real time it runs (the target is at least 200).
void UndrawnRide(benchmark::State& state) {
    Log::SetPrintedLevel(LogLevel::Warning);
    Pilot pilot({});
    BootToMenus(pilot);
    GameManager::Instance()->currentSpotStage = 1;
    Rider rider(1, 1);
    pilot.beforeFrame = [&] { rider.Play(); };
    pilot.LoadScene("GameplayScene");
    pilot.RunUntil([] { return GameplayManager::Instance()->surfer->surfMode == SurfMode::Surfing; }, "a take-off");

    double gameSeconds = 0;
    for (auto _ : state) {
        pilot.RunSeconds(1);
        gameSeconds += 1;
    }
    state.counters["realTimeFactor"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["wipeouts"] = rider.Tally().wipeouts;
}
BENCHMARK(UndrawnRide)->Unit(benchmark::kMillisecond)->Iterations(240);

}  // namespace
}  // namespace driftline

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "pilot/Commands.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/spots/AllSpotsData.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {
namespace {

constexpr float kWarmUpSeconds = 3;  ///< Of each heat, before frames count.

using SteadyClock = std::chrono::steady_clock;

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

/// Real milliseconds of every measured frame.
struct FrameTimes {
    std::vector<double> frame, logic;
    std::vector<int> drawCalls;

    /// Draws the frame that has just run and counts it.
    void Take(Pilot& pilot) {
        const auto start = SteadyClock::now();
        drawCalls.push_back(pilot.Render());
        logic.push_back(pilot.lastFrameSeconds * 1000);
        frame.push_back(logic.back() + MillisecondsSince(start));
    }

    static double Percentile(std::vector<double> values, double share) {
        if (values.empty()) return 0;
        const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
        std::nth_element(values.begin(), at, values.end());
        return *at;
    }
    double Frame(double share) const { return Percentile(frame, share); }
};

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // Linux gives kibibytes.
}

double ResidentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

bool HeatIsUnderWay() {
    const GameplayManager* run = GameplayManager::Instance();
    return run && run->heatTimeElapsed > kWarmUpSeconds;
}

/// The stage after `ride`'s in the career's order, back to the first after the last.
RideOptions NextStage(RideOptions ride) {
    std::vector<AssetRef<SurfSpotData>> spots = GameManager::Instance()->spotsData->GetAllSpots();
    std::ranges::sort(spots, SurfSpotOrder{});
    auto spot = std::ranges::find(spots, ride.spot, [](const auto& each) { return each->spotName; });
    if (spot == spots.end()) return ride;
    if (ride.stage < std::ssize((*spot)->levels)) return ++ride.stage, ride;
    if (++spot == spots.end()) spot = spots.begin();
    ride.spot = (*spot)->spotName;
    ride.stage = 1;
    return ride;
}

DataNode NumbersOf(const std::vector<double>& values) {
    DataNode::List list;
    for (const double value : values) list.push_back({value});
    return {list};
}

/// Rides the stages after the first (or the first again), drawing once a game second so that what is drawn is made,
/// and looks at the menus after each as a player would, every frame drawn; tells the memory held at the menus after
/// each.
std::vector<double> RideOnForMemory(Pilot& pilot, RideOptions ride, const BenchOptions& options) {
    std::vector<double> memory{ResidentMebibytes()};
    const int framesPerDrawing = static_cast<int>(Time::TargetFrameRate());
    pilot.afterFrame = [&] {
        if (!GameplayManager::Instance() || pilot.Frames() % framesPerDrawing == 0) pilot.Render();
    };
    for (int stage = 1; stage < options.stages; ++stage) {
        if (!options.sameStage) ride = NextStage(ride);
        RideFromMenus(pilot, ride);
        pilot.RunSeconds(options.menuSeconds);
        memory.push_back(ResidentMebibytes());
    }
    pilot.afterFrame = {};
    return memory;
}

}  // namespace

Report Bench(Pilot& pilot, const RideOptions& ride, const BenchOptions& options) {
    const auto launch = SteadyClock::now();
    pilot.Render();  // The first frame of the boot scene, as a window would show it.
    FrameTimes run;
    double menuMs = 0, runLoadMs = 0;
    pilot.afterFrame = [&] {
        // Every frame outside the run is drawn, as a window would: what the menus draw is what they keep.
        if (!GameplayManager::Instance()) {
            pilot.Render();
            if (menuMs == 0 && Scenes::CurrentName() == "MenuScene") menuMs = MillisecondsSince(launch);
            return;
        }
        const size_t wanted = static_cast<size_t>(options.seconds * Time::TargetFrameRate());
        // The warm-up is drawn too, so that what is drawn first is not charged to the heat.
        if (run.frame.size() >= wanted) return;
        if (HeatIsUnderWay()) {
            if (runLoadMs == 0) runLoadMs = pilot.lastLoadSeconds * 1000;
            run.Take(pilot);
        } else {
            pilot.Render();
        }
    };
    Report report = Ride(pilot, ride);

    FrameTimes menus;
    pilot.afterFrame = [&] { menus.Take(pilot); };
    pilot.RunSeconds(options.menuSeconds);
    const std::vector<double> memory = RideOnForMemory(pilot, ride, options);

    std::vector<double> calls(run.drawCalls.begin(), run.drawCalls.end());
    return {{"frames", {static_cast<double>(run.frame.size())}},
            {"frameMsP50", {run.Frame(0.5)}},
            {"frameMsP99", {run.Frame(0.99)}},
            {"frameMsMax", {run.Frame(1)}},
            {"logicMsP50", {FrameTimes::Percentile(run.logic, 0.5)}},
            {"drawCalls", {FrameTimes::Percentile(calls, 0.5)}},
            {"menuFrameMsP50", {menus.Frame(0.5)}},
            {"menuFrameMsP99", {menus.Frame(0.99)}},
            {"menuMs", {menuMs}},
            {"runLoadMs", {runLoadMs}},
            {"peakMiB", {PeakMebibytes()}},
            {"stagesMiB", NumbersOf(memory)},
            {"realSeconds", {MillisecondsSince(launch) / 1000}},
            {"total", report["total"]},
            {"opponent", report["opponent"]}};
}

}  // namespace driftline

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "pilot/Commands.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "run/heats/GameplayManager.h"

namespace driftline {
namespace {

constexpr float kWarmUpSeconds = 3;  ///< Of each heat, before frames count.

/// Real milliseconds of every measured frame.
struct FrameTimes {
    std::vector<double> frame, logic;
    std::vector<int> drawCalls;

    static double Percentile(std::vector<double> values, double share) {
        if (values.empty()) return 0;
        const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
        std::nth_element(values.begin(), at, values.end());
        return *at;
    }
};

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // Linux gives kibibytes.
}

bool HeatIsUnderWay() {
    const GameplayManager* run = GameplayManager::Instance();
    return run && run->heatTimeElapsed > kWarmUpSeconds;
}

}  // namespace

Report Bench(Pilot& pilot, const RideOptions& ride, float seconds) {
    const auto launch = std::chrono::steady_clock::now();
    pilot.Render();  // The first frame of the boot scene, as a window would show it.
    FrameTimes times;
    double menuSeconds = 0;
    pilot.afterFrame = [&] {
        if (menuSeconds == 0 && Scenes::CurrentName() == "MenuScene") {
            pilot.Render();
            menuSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - launch).count();
        }
        const size_t wanted = static_cast<size_t>(seconds * Time::TargetFrameRate());
        // The warm-up is drawn too, so that what is drawn first is not charged to the heat.
        if (!GameplayManager::Instance() || times.frame.size() >= wanted) return;
        const auto start = std::chrono::steady_clock::now();
        const int drawCalls = pilot.Render();
        if (!HeatIsUnderWay()) return;
        const double drawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        times.drawCalls.push_back(drawCalls);
        times.logic.push_back(pilot.lastFrameSeconds * 1000);
        times.frame.push_back(times.logic.back() + drawMs);
    };
    Report report = Ride(pilot, ride);
    pilot.afterFrame = {};
    std::vector<double> calls(times.drawCalls.begin(), times.drawCalls.end());
    return {{"frames", {static_cast<double>(times.frame.size())}},
            {"frameMsP50", {FrameTimes::Percentile(times.frame, 0.5)}},
            {"frameMsP99", {FrameTimes::Percentile(times.frame, 0.99)}},
            {"frameMsMax", {FrameTimes::Percentile(times.frame, 1)}},
            {"logicMsP50", {FrameTimes::Percentile(times.logic, 0.5)}},
            {"drawCalls", {FrameTimes::Percentile(calls, 0.5)}},
            {"menuMs", {menuSeconds * 1000}},
            {"runLoadMs", {pilot.lastLoadSeconds * 1000}},
            {"peakMiB", {PeakMebibytes()}},
            {"realSeconds", {std::chrono::duration<double>(std::chrono::steady_clock::now() - launch).count()}},
            {"total", report["total"]}};
}

}  // namespace driftline

#include <algorithm>
#include <deque>
#include <set>

#include "frontend/menu/MenusUIManager.h"
#include "pilot/Commands.h"
#include "pilot/MenuSteps.h"
#include "pilot/Monkey.h"
#include "pilot/ServiceFaults.h"
#include "run/heats/GameplayManager.h"
#include "services/network/BackendLink.h"

namespace driftline {
namespace {

/// Longer than a heat takes with its wipeouts and pauses.
constexpr double kDeadEndSeconds = 420;
constexpr double kMenuDeadEndSeconds = 180;
constexpr size_t kGesturesKept = 16;

std::string CurrentScreen() {
    if (const MenusUIManager* menus = MenusUIManager::Instance()) return std::string(EnumName(menus->CurrentPanel()));
    if (const GameplayManager* run = GameplayManager::Instance()) return fmt::format("RUN_{}_HEATS_DONE", run->nHeat);
    return "BOOT";
}

/// The account forms refuse most of what is typed into them at random, and the service then stops listening for a while.
bool IsProvoked(const LogCapture::Line& line) {
    return line.text.starts_with("Network Error (Login.LoginError_BadCredentials") ||
           (line.text.starts_with("Network Error (Login") && line.text.ends_with("Too many attempts; try again later")) ||
           (line.text.starts_with("Network Error (PlayerData") && line.text.find("taken") != std::string::npos);
}

/// What the game reports of a request that failed.
bool IsServiceFailure(const LogCapture::Line& line) {
    return line.text.starts_with("Network Error (") || line.text.starts_with("Can't retrieve ") ||
           line.text.starts_with("Failed to do ");
}

/// Ends the run at the first error, and when the game stays on one screen for too long.
class Watch {
public:
    /// With `faultsInjected`, the service's failures are expected.
    Watch(Pilot& pilot, bool faultsInjected) : pilot_(pilot), faultsInjected_(faultsInjected) {}

    void After(const std::string& gesture) {
        const double now = pilot_.Seconds();
        // A restart from the pause panel is a new run on the same screen, and leads away as much as any button.
        GameplayManager* run = GameplayManager::Instance();
        if (std::string screen = CurrentScreen(); screen != screen_ || run != run_.Get()) {
            runs_ += screen.starts_with("RUN_0") && !screen_.starts_with("RUN_");
            seen_.insert(screen_ = std::move(screen));
            run_ = run;
            enteredAt_ = now;
        }
        gestures_.push_back(fmt::format("  {:.2f} s: {} -> {}", now, gesture, screen_));
        if (gestures_.size() > kGesturesKept) gestures_.pop_front();

        std::erase_if(pilot_.log.lines, [this](const auto& line) {
            return line.level != LogLevel::Error || IsProvoked(line) || (faultsInjected_ && IsServiceFailure(line));
        });
        if (!pilot_.log.lines.empty()) Fail(pilot_.log.lines.front().text);
        const double patience = MenusUIManager::Instance() ? kMenuDeadEndSeconds : kDeadEndSeconds;
        if (now - enteredAt_ > patience) Fail("a dead end on " + screen_);
    }

    const std::set<std::string>& Screens() const { return seen_; }
    int Runs() const { return runs_; }

private:
    [[noreturn]] void Fail(const std::string& fault) {
        pilot_.Shoot("stuck");
        throw Stuck(fmt::format("{}, after\n{}", fault, fmt::join(gestures_, "\n")));
    }

    Pilot& pilot_;
    bool faultsInjected_;
    std::string screen_;
    Ref<GameplayManager> run_;
    int runs_ = 0;
    double enteredAt_ = 0;
    std::set<std::string> seen_;
    std::deque<std::string> gestures_;
};

}  // namespace

Report RunMonkey(Pilot& pilot, const MonkeyOptions& options) {
    // A stream of its own: spoiling requests draws nothing from the fingers' stream.
    const ServiceFaults faults(options.faults, ~pilot.Options().seed);
    if (options.faults > 0) Service<BackendLink>().Client().injectFault = faults;
    // Not until the menus are uncovered: a failed login may leave them covered, and getting out is the monkey's job.
    pilot.LoadScene("BootScene");
    pilot.RunUntil([] { return MenusUIManager::Instance() != nullptr; }, "the menu scene");
    PretendStars(options.stars);
    Monkey monkey(pilot, pilot.Options().seed);
    Watch watch(pilot, options.faults > 0);
    while (pilot.Seconds() < 60 * options.minutes) watch.After(monkey.Fidget());
    return {{"frames", {static_cast<double>(pilot.Frames())}},
            {"screens", ListOf({watch.Screens().begin(), watch.Screens().end()})},
            {"runs", {static_cast<double>(watch.Runs())}},
            {"faults", {static_cast<double>(faults.Spoiled())}}};
}

}  // namespace driftline

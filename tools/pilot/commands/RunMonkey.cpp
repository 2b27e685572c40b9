#include <algorithm>
#include <deque>
#include <set>

#include "frontend/menu/MenusUIManager.h"
#include "pilot/Commands.h"
#include "pilot/MenuSteps.h"
#include "pilot/Monkey.h"
#include "run/heats/GameplayManager.h"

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

/// Ends the run at the first error, and when the game stays on one screen for too long.
class Watch {
public:
    explicit Watch(Pilot& pilot) : pilot_(pilot) {}

    void After(const std::string& gesture) {
        const double now = pilot_.Seconds();
        if (std::string screen = CurrentScreen(); screen != screen_) {
            seen_.insert(screen_ = std::move(screen));
            enteredAt_ = now;
        }
        gestures_.push_back(fmt::format("  {:.2f} s: {} -> {}", now, gesture, screen_));
        if (gestures_.size() > kGesturesKept) gestures_.pop_front();

        std::erase_if(pilot_.log.lines, [](const auto& line) { return line.level != LogLevel::Error || IsProvoked(line); });
        if (!pilot_.log.lines.empty()) Fail(pilot_.log.lines.front().text);
        const double patience = MenusUIManager::Instance() ? kMenuDeadEndSeconds : kDeadEndSeconds;
        if (now - enteredAt_ > patience) Fail("a dead end on " + screen_);
    }

    const std::set<std::string>& Screens() const { return seen_; }

private:
    [[noreturn]] void Fail(const std::string& fault) {
        pilot_.Shoot("stuck");
        throw Stuck(fmt::format("{}, after\n{}", fault, fmt::join(gestures_, "\n")));
    }

    Pilot& pilot_;
    std::string screen_;
    double enteredAt_ = 0;
    std::set<std::string> seen_;
    std::deque<std::string> gestures_;
};

}  // namespace

Report RunMonkey(Pilot& pilot, float minutes, int stars) {
    BootToMenus(pilot);
    PretendStars(stars);
    Monkey monkey(pilot, pilot.Options().seed);
    Watch watch(pilot);
    while (pilot.Seconds() < 60 * minutes) watch.After(monkey.Fidget());
    return {{"frames", {static_cast<double>(pilot.Frames())}}, {"screens", ListOf({watch.Screens().begin(), watch.Screens().end()})}};
}

}  // namespace driftline

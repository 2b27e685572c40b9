#include "frontend/menu/MenusUIManager.h"
#include "pilot/Commands.h"
#include "pilot/Hand.h"
#include "pilot/MenuSteps.h"
#include "run/hub/GameManager.h"

namespace driftline {
namespace {

constexpr float kSettleSeconds = 2;

}  // namespace

Report ShowMenu(Pilot& pilot, const std::vector<std::string>& widgets, int stars) {
    BootToMenus(pilot);
    GameManager& hub = *GameManager::Instance();
    hub.hasPlayerCreatedCharacter = true;
    hub.overrideStars = stars > 0;
    hub.overrideStarsCount = stars;
    MenusUIManager::Instance()->ShowMainMenu();
    pilot.RunSeconds(kSettleSeconds);
    pilot.Shoot("menu_0");
    for (size_t i = 0; i < widgets.size(); ++i) {
        Hand(pilot).Tap(widgets[i]);
        pilot.RunSeconds(kSettleSeconds);
        pilot.Shoot(fmt::format("menu_{}", i + 1));
    }
    return {{"taps", {static_cast<double>(widgets.size())}}};
}

}  // namespace driftline

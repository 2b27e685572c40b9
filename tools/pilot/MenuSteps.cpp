#include "pilot/MenuSteps.h"

#include "frontend/menu/MenusUIManager.h"
#include "run/hub/GameManager.h"

namespace driftline {
namespace {

bool AreMenusUncovered() {
    return MenusUIManager::Instance() && !MenusUIManager::Instance()->IsFaderActive();
}

}  // namespace

void BootToMenus(Pilot& pilot) {
    pilot.LoadScene("BootScene");
    pilot.RunUntil(AreMenusUncovered, "the menus");
}

void BootToMainMenu(Pilot& pilot) {
    BootToMenus(pilot);
    GameManager::Instance()->hasPlayerCreatedCharacter = true;
    MenusUIManager::Instance()->ShowMainMenu();
}

void PretendStars(int stars) {
    GameManager::Instance()->overrideStars = stars > 0;
    GameManager::Instance()->overrideStarsCount = stars;
}

void AwaitScreen(Pilot& pilot, MenuPanel screen) {
    const auto isShown = [&] { return AreMenusUncovered() && MenusUIManager::Instance()->CurrentPanel() == screen; };
    pilot.RunUntil(isShown, EnumName(screen));
}

}  // namespace driftline

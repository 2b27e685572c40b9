#include "pilot/MenuSteps.h"

#include "frontend/menu/MenusUIManager.h"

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

void AwaitScreen(Pilot& pilot, MenuPanel screen) {
    const auto isShown = [&] { return AreMenusUncovered() && MenusUIManager::Instance()->CurrentPanel() == screen; };
    pilot.RunUntil(isShown, EnumName(screen));
}

}  // namespace driftline

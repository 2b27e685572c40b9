/*
 * Brings the game to a known place in its menus and waits there until a finger could work them.
 * Each step builds on the one before: boot, wait for the fader to clear, then wait for a given
 * panel. A wait that runs out throws Stuck through the pilot.
 */
#include "pilot/MenuSteps.h"

#include "frontend/menu/MenusUIManager.h"
#include "frontend/stages/Globe.h"
#include "frontend/stages/StageSelection.h"
#include "frontend/stages/StagesScrollView.h"
#include "pilot/Hand.h"
#include "run/hub/GameManager.h"

namespace driftline {
namespace {

constexpr float kStageListPatience = 15;

/// The list has faded in and scrolled to the selected spot, and the globe is still. Unless a tutorial was running,
/// the spot's cell has opened by itself.
bool IsStageListSettled() {
    const auto* panel = MenusUIManager::Instance()->stagesPanel->GetComponent<StageSelection>();
    if (!panel->scrollView || panel->firstOpen || panel->globe->lookAtSpotRoutine) return false;
    return panel->IsSettled() && !panel->scrollView->focusCellRoutine.IsRunning();
}

bool AreMenusUncovered() {
    // Tests the instance first, since this is polled from the first frames of the launch, when
    // there may be no menus yet.
    return MenusUIManager::Instance() && !MenusUIManager::Instance()->IsFaderActive();
}

}  // namespace

void BootToMenus(Pilot& pilot) {
    pilot.LoadScene("BootScene");
    pilot.RunUntil(AreMenusUncovered, "the menus");
}

void BootToMainMenu(Pilot& pilot) {
    BootToMenus(pilot);
    // Set before the main menu is shown, so that the menu opens with the surfer already counted as
    // created.
    GameManager::Instance()->hasPlayerCreatedCharacter = true;
    MenusUIManager::Instance()->ShowMainMenu();
}

void CreateSurfer(Pilot& pilot) {
    BootToMenus(pilot);
    // The character creation screen has to come up by itself; if it doesn't, this throws after the
    // default 30 s.
    AwaitScreen(pilot, MenuPanel::CUSTOMIZATION);
    Hand(pilot).Tap("DoneButton");
    AwaitScreen(pilot, MenuPanel::MAIN_MENU);
}

void PretendStars(int stars) {
    // PretendStars(25) turns the override on with 25; PretendStars(0) turns it off.
    GameManager::Instance()->overrideStars = stars > 0;
    GameManager::Instance()->overrideStarsCount = stars;
}

void AwaitScreen(Pilot& pilot, MenuPanel screen) {
    const auto isShown = [&] { return AreMenusUncovered() && MenusUIManager::Instance()->CurrentPanel() == screen; };
    pilot.RunUntil(isShown, EnumName(screen));
}

}  // namespace driftline

namespace driftline {

void AwaitStageList(Pilot& pilot) {
    AwaitScreen(pilot, MenuPanel::STAGE_SELECT);
    // Polled only after the screen is up, because the check uses the menus' instance without
    // testing it.
    pilot.RunUntil(IsStageListSettled, "the stage list", kStageListPatience);
}

}  // namespace driftline

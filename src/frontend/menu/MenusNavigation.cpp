/*
 * Moves the player between the menu screens and keeps the stack that the back button walks. Most
 * screen methods report the visit and request scenery through EnterScreen, push their entry, then
 * switch panels and the shared buttons. ShowMainMenu pushes nothing: it empties the stack, and an
 * empty stack stands for the main menu. A screen hides just some of the other panels, so going
 * back depends on BackBtnPressed closing the panel of the entry it pops.
 */
#include "engine/canvas/RectTransform.h"
#include "frontend/customization/CustomizationPanel.h"
#include "frontend/customization/StatsPanel.h"
#include "frontend/menu/MenusUIManager.h"
#include "frontend/online/MultiplayerPanel.h"
#include "frontend/online/RegisterScreen.h"
#include "run/hub/GameManager.h"
#include "run/spots/SurfSpotData.h"
#include "services/analytics/AnalyticsManager.h"

namespace driftline {
namespace {

using enum MenuPanel;
using enum MenusOptimization::VisibilityObj;

constexpr float kBoardStatsDelay = 1;

// A null panel is skipped, so a menu may lack some of them and PanelOf may answer null.
void SetShown(Component* panel, bool shown) {
    if (panel) panel->Object().SetActive(shown);
}

}  // namespace

void MenusUIManager::ShowMainMenu() {
    EnterScreen("Menu_EnterMain", "MainMenu", {SURFER, SURF_SPOT});
    menusStack_.clear();
    // BOARD_EDIT needs no entry here, because it shares its panel with CUSTOMIZATION.
    for (const MenuPanel panel : {CUSTOMIZATION, STAGE_SELECT, MULTIPLAYR}) SetShown(PanelOf(panel), false);
    ShowStatsPanel(false, 0);
    SetShown(settingsPanel, false);
    SetShown(shopPanel, false);
    ShowButtons(false, false);
    SetShown(mainMenuPanel, true);
}

void MenusUIManager::ShowStagesScreen() {
    EnterScreen("Menu_EnterStageSelect", "StageSelect", {GLOBE});
    PushIfNotLast(STAGE_SELECT);
    ShowStatsPanel(false, 0);
    SetShown(mainMenuPanel, false);
    SetShown(stagesPanel, true);
    ShowButtons(true, false);
}

void MenusUIManager::ShowCustomizeScreen(bool isCharCreate) {
    EnterScreen("Menu_EnterCustomization", "Customization", {SURFER, SURF_SPOT});
    PushIfNotLast(CUSTOMIZATION);
    SetShown(mainMenuPanel, false);
    SetShown(PanelOf(CUSTOMIZATION), true);
    // Unlike SetShown, this call needs the panel to exist. ShowBoardEditScreen activates the same
    // panel with the first argument true.
    customizePanel->Activate(false, isCharCreate);
    // During character creation the back button stays hidden, so the player cannot leave through
    // it.
    ShowButtons(!isCharCreate, true);
}

void MenusUIManager::ShowBoardEditScreen(const SurfSpotData* spotData) {
    EnterScreen("Menu_EnterBoardEdit", "BoardEdit", {SURFER, SURF_SPOT});
    PushIfNotLast(BOARD_EDIT);
    ShowStatsPanel(true, kBoardStatsDelay);
    SetShown(stagesPanel, false);
    if (spotData) GameManager::Instance()->SetSelectedSpot(spotData->spotName);
    SetShown(PanelOf(BOARD_EDIT), true);
    customizePanel->Activate(true, false);
    ShowButtons(true, true);
}

void MenusUIManager::ShowMultiplayerScreen() {
    EnterScreen("Menu_EnterMultiplayer", "Multiplayer", {SURFER, SURF_SPOT});
    PushIfNotLast(MULTIPLAYR);
    ShowStatsPanel(false, 0);
    SetShown(stagesPanel, false);
    // This also closes the board editor, which lives in the same panel.
    SetShown(PanelOf(CUSTOMIZATION), false);
    SetShown(PanelOf(MULTIPLAYR), true);
    ShowButtons(true, false);
}

void MenusUIManager::ShowSettingsScreen() {
    EnterScreen("Menu_EnterSettings", "Settings", {SURFER, SURF_SPOT});
    OpenWithOwnBackControl(SETTINGS);
}

void MenusUIManager::ShowShopScreen() {
    EnterScreen("Menu_EnterShop", "Shop", {SURFER, SURF_SPOT});
    OpenWithOwnBackControl(SHOP);
}

// Skips EnterScreen, so no visit is reported and the scenery behind the form stays as it was.
void MenusUIManager::ShowRegistrationScreen() {
    OpenWithOwnBackControl(REGISTER);
}

void MenusUIManager::PushIfNotLast(MenuPanel panel) {
    // Only the top is compared: showing the current screen again adds nothing, but an entry
    // further down can appear a second time.
    if (menusStack_.empty() || menusStack_.back() != panel) menusStack_.push_back(panel);
}

// Closes the top entry, then pops the one below and lets its Show method push it again. From
// STAGE_SELECT, BOARD_EDIT, MULTIPLAYR the result is STAGE_SELECT, BOARD_EDIT. From CUSTOMIZATION,
// SETTINGS the stack ends up empty with the customization panel still open, and the next press
// reaches ShowMainMenu, which closes it.
void MenusUIManager::BackBtnPressed() {
    if (!menusStack_.empty()) SetShown(PanelOf(Pop()), false);
    if (menusStack_.empty()) return ShowMainMenu();
    switch (Pop()) {
        case STAGE_SELECT: return ShowStagesScreen();
        case BOARD_EDIT: return ShowBoardEditScreen(nullptr);
        case MULTIPLAYR: return ShowMultiplayerScreen();
        // The rest leave the stack but stay on screen, and this one has no back control of its own.
        case CUSTOMIZATION: return ShowButtons(true, true);
        default: return;
    }
}

void MenusUIManager::ResetUINavigationStack() {
    menusStack_.clear();
    ShowStatsPanel(false, 0);
}

void MenusUIManager::HideAllPanels() {
    for (const MenuPanel panel : {CUSTOMIZATION, STAGE_SELECT, MULTIPLAYR}) SetShown(PanelOf(panel), false);
    ShowStatsPanel(false, 0);
    SetShown(mainMenuPanel, false);
    ShowButtons(false, false);
}

// Needs a stack that is not empty, since back() on an empty vector is undefined; BackBtnPressed
// tests before each use.
MenuPanel MenusUIManager::Pop() {
    const MenuPanel top = menusStack_.back();
    menusStack_.pop_back();
    return top;
}

void MenusUIManager::EnterScreen(const char* gameEvent, const char* screenName, Scenery scenery) {
    AnalyticsManager::RegisterEvent(gameEvent);
    AnalyticsManager::RegisterScreen(screenName);
    // The scenery list is copied into a vector here, because the change happens later, when the
    // caller's braced list is gone.
    optimization->ShowVisibilityObjects(scenery);
}

void MenusUIManager::OpenWithOwnBackControl(MenuPanel panel) {
    PushIfNotLast(panel);
    SetShown(mainMenuPanel, false);
    SetShown(PanelOf(panel), true);
    ShowButtons(false, false);
}

void MenusUIManager::ShowButtons(bool back, bool stats) {
    SetShown(statsBtn, stats);
    SetShown(backBtn, back);
}

void MenusUIManager::ShowStatsPanel(bool open, float delay) {
    if (statsPanel) statsPanel->TogglePanel(open, delay);
}

Component* MenusUIManager::PanelOf(MenuPanel panel) const {
    switch (panel) {
        case CUSTOMIZATION:
        case BOARD_EDIT: return customizePanel;
        case STAGE_SELECT: return stagesPanel;
        case MULTIPLAYR: return multiplayerPanel;
        case SETTINGS: return settingsPanel;
        case SHOP: return shopPanel;
        case REGISTER: return registerScreen;
        default: return nullptr;
    }
}

}  // namespace driftline

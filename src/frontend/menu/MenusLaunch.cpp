/*
 * Starts the ways to play and takes the player from the menu to the gameplay scene. Each mode
 * button first stores its mode in GameManager; career and multiplayer then open the stage screen,
 * while quick play picks a spot itself and heads straight for the water. The launch happens in
 * GoToSurfAction, which tests the connection, clears the menu, starts the fader and hands LoadRun
 * to the surfer's run as its callback.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "frontend/customization/CustomizationPanel.h"
#include "frontend/menu/MenusUIManager.h"
#include "run/boot/LoadingAnalysis.h"
#include "run/hub/GameManager.h"
#include "run/spots/AllSpotsData.h"
#include "run/spots/SpotsPresentation.h"
#include "run/spots/SurfSpotData.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

constexpr char kRunScene[] = "GameplayScene";
constexpr float kQuickCharacterFade = 0.15f, kQuickCharacterDelay = 0.1f, kQuickLogoFade = 0.1f;
constexpr float kLaunchFade = 0.5f, kLaunchFadeDelay = 1.5f;

bool IsOnline() {
    return NetworkManager::Instance()->networkState != NetworkState::NoNetwork &&
           Service<Device>().reachability != Reachability::NotReachable;
}

/// Whatever its lock. The stage stays the one last chosen, as far as the spot has it.
void SelectRandomSpot(GameManager& hub) {
    const int count = static_cast<int>(hub.spotsData->surfSpots.size());
    // The drawn number becomes an enum value and then a name to look up, not an index into
    // surfSpots. A name without a spot leaves the selection alone.
    const AssetRef<SurfSpotData> spot = hub.GetSurfSpotData(SurfSpotToString(SurfSpot(Random::Range(0, count))));
    if (!spot) return;
    hub.SetSelectedSpot(spot->spotName);
    // Stage 4 on a spot with 3 levels becomes 2, its last index, while stage 1 stays 1.
    hub.currentSpotStage = std::min(hub.currentSpotStage, static_cast<int>(spot->levels.size()) - 1);
}

void LoadRun() {
    if (LoadingAnalysis* timer = LoadingAnalysis::Instance()) timer->timeAtLaunch = Time::RealNow();
    Scenes::Load(kRunScene);
}

}  // namespace

void MenusUIManager::CarrerBtnPressed() {
    GameManager::Instance()->gameMode = GameMode::CAREER;
    ShowStagesScreen();
    AnalyticsManager::RegisterFirstInteraction();
}

void MenusUIManager::MutliplayerBtnPressed() {
    GameManager::Instance()->gameMode = GameMode::MULTIPLAYER;
    ShowStagesScreen();
}

void MenusUIManager::QuickPlayBtnPressed() {
    GameManager::Instance()->gameMode = GameMode::QUICK_SURF;
    FadeCharacter(FadeType::IN, kQuickCharacterFade, {}, kQuickCharacterDelay);
    FadeLogo(FadeType::OUT, kQuickLogoFade);
    // Must come before GoToSurfAction, which gets null here and so keeps the spot selected by this
    // call.
    SelectRandomSpot(*GameManager::Instance());
    GoToSurfAction(nullptr);
}

void MenusUIManager::GoToBoardEditScreenAction(const SurfSpotData* spotData) {
    menuPresentation->InstantiateSurfSpot("");
    // The board is chosen on the customization panel; a menu without one goes straight to the water.
    if (!customizePanel) {
        // The shortcut skips ShowBoardEditScreen, which would have asked for this scenery.
        optimization->ShowVisibilityObjects({MenusOptimization::VisibilityObj::SURFER, MenusOptimization::VisibilityObj::SURF_SPOT});
        return GoToSurfAction(spotData);
    }
    if (customizePanel->playerCamera) customizePanel->playerCamera->FocusCameraZone(PlayerMenuCamera::FocusZone::NONE);
    ShowBoardEditScreen(spotData);
}

void MenusUIManager::GoToSurfAction(const SurfSpotData* spotData) {
    if (!IsOnline()) return ShowInteractalbeToast("An internet connection is needed to start a run.", "Offline", "", "Ok");
    // HideAllPanels does not touch the stack, so CurrentPanel goes on answering GO_SURF.
    PushIfNotLast(MenuPanel::GO_SURF);
    HideAllPanels();
    if (spotData) GameManager::Instance()->SetSelectedSpot(spotData->spotName);
    // Starting from a clear fader, the screen is covered about 2 seconds after this call: 1.5 of
    // waiting and 0.5 of fading.
    FadeFader(FadeType::IN, kLaunchFade, kLaunchFadeDelay);
    menuPresentation->SurferRunToWater({this, LoadRun});
}

}  // namespace driftline

/*
 * Keeps the one hub object that lives across scene loads and holds the selected spot, the stage
 * and the player's progress. On creation it prepares progress and gear and registers with the save
 * system. From then on each loaded scene goes through HandleSceneChanged, which switches between
 * menu and run settings, tells the listeners and starts the matching music. The lookups at the end
 * resolve the selected spot and stage to their data and saved state.
 */
#include "run/hub/GameManager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "framework/save/SaveSystem.h"
#include "frontend/character/CharacterVisuals.h"
#include "frontend/customization/SurferStats.h"
#include "frontend/gear/GearGroupData.h"
#include "frontend/menu/CurrenciesBar.h"
#include "frontend/menu/MenusUIManager.h"
#include "run/boot/LoadingAnalysis.h"
#include "run/spots/AllSpotsData.h"
#include "run/spots/SpotsPresentation.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkManager.h"
#include "services/sound/SoundManager.h"

namespace driftline {
namespace {

constexpr int kMenuFrameRate = 60;
constexpr int kRunFrameRate = 30;
constexpr float kMenuSaveDelay = 10;
constexpr float kMusicDelay = 0.1f;
constexpr float kMusicFadeSeconds = 1;

struct HubEvents : EngineService {
    Event<> sceneChanged;
};

bool IsMenuScene(std::string name) {
    // The cast matters because tolower is undefined for negative char values.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name.find("menu") != std::string::npos;
}

}  // namespace

REGISTER_COMPONENT(GameManager)

Event<>& GameManager::OnSceneChanged() {
    return Service<HubEvents>().sceneChanged;
}

void GameManager::OnCreate() {
    // A later copy, such as one in a reloaded scene, removes itself before it registers anything.
    if (instance_) {
        Destroy(Object());
        return;
    }
    instance_ = this;
    Scenes::KeepAcrossLoads(Object());
    surfSpot = SurfSportToEnum(selectedSpot_);
    SetupLevelProgress();
    SetupGear();
    ReportLoadingTime("init");
    StartSequence(FirstSceneCR());
    SaveSystem::RegisterNewGameCallback({this, &GameManager::NewGame});
    SaveSystem::RegisterStorageCallback(typeid(GameManagerSaveData), {this, &GameManager::LoadSavegame},
                                        {this, &GameManager::SaveSavegame});
}

void GameManager::OnStart() {
    // Keeps a surplus copy from handling scene changes as well.
    if (Instance() == this) Scenes::OnLoaded().Add(this, &GameManager::HandleSceneChanged);
}

void GameManager::OnDisable() {
    Scenes::OnLoaded().Remove(this, &GameManager::HandleSceneChanged);
}

// The hub's own scene was announced before the hub could listen.
Sequence GameManager::FirstSceneCR() {
    co_await Wait::Frame();
    HandleSceneChanged(Scenes::CurrentName());
    StartSequence(PlaceholderLookCR());
}

void GameManager::HandleSceneChanged(const std::string& sceneName) {
    if (IsMenuScene(sceneName)) {
        gameScene = GameScene::MENU;
        Time::SetTargetFrameRate(kMenuFrameRate);
        hasShownRegisterPrompt_ = false;
        if (NetworkManager* network = NetworkManager::Instance()) network->ClearMyLeaderboardsData();
        if (MenusUIManager* menus = GetMenusUI()) menus->UpdateTopBar();
        SaveSystem::Save(kMenuSaveDelay);
    } else {
        gameScene = GameScene::INGAME;
        ReportLoadingTime("intoGameplay");
        Time::SetTargetFrameRate(kRunFrameRate);
        // Taken on entering the run, before its stars can be committed, so that it can serve as
        // the base for comparison.
        playerStarsBeforeLevel = PlayerStars();
    }
    if (CurrenciesBar* bar = GetCurrencyBar()) bar->ShowBar(gameScene == GameScene::MENU);
    // Raised after gameScene is set, so listeners can read the new state.
    OnSceneChanged().Raise();
    // SetupMusic reads gameScene when it runs, so after two quick changes both calls choose the
    // music of the later scene.
    CallAfter(kMusicDelay, [this] { SetupMusic(); });
}

// The launch timer is missing when a scene is opened on its own.
void GameManager::ReportLoadingTime(const std::string& type) {
    if (const LoadingAnalysis* timer = LoadingAnalysis::Instance()) {
        // Measured from launch, not from the previous report, so "intoGameplay" includes the time
        // spent in menus.
        AnalyticsManager::RegisterLoading(type, Time::RealNow() - timer->timeAtLaunch);
    }
}

void GameManager::SetupMusic() {
    const AssetRef<SoundDef>& music = gameScene == GameScene::INGAME ? gameMusic : menuMusic;
    // Without a track for this scene the present music plays on, and a track that is already
    // playing isn't restarted.
    if (!music || SoundManager::IsPlaying(musicPlaying_, music)) return;
    musicPlaying_ = SoundManager::CrossFade(musicPlaying_, music, kMusicFadeSeconds);
}

void GameManager::SetSelectedSpot(std::string spotName) {
    // Must come before the move below, which gives the string away.
    surfSpot = SurfSportToEnum(spotName);
    selectedSpot_ = std::move(spotName);
}

AssetRef<SurfSpotData> GameManager::GetSurfSpotData(std::string_view spotName) const {
    // An empty name stands for the selected spot. An unknown name or a missing catalogue gives
    // null.
    if (spotName.empty()) spotName = selectedSpot_;
    const AssetRef<SurfSpotData>* spot = spotsData ? spotsData->surfSpots.Find(spotName) : nullptr;
    return spot ? *spot : nullptr;
}

SpotsPresentation* GameManager::GetSpotsPresentation() {
    // A hit is kept, while a miss is searched for again at the next call.
    if (!spotsPresentation_) spotsPresentation_ = Scenes::FindComponent<SpotsPresentation>();
    return spotsPresentation_;
}

const LevelInfo& GameManager::GetCurrentLevelInfo() const {
    const AssetRef<SurfSpotData> spot = GetSurfSpotData();
    if (!spot) throw std::out_of_range("no spot is named " + selectedSpot_);
    // Throws for a stage outside the list, just as a missing spot does above.
    return spot->levels.at(currentSpotStage);
}

LevelState* GameManager::GetCurrentLevelState() {
    SpotState* spot = GetSpotState(selectedSpot_);
    // An unknown spot gives null, but a stage outside the list throws.
    return spot ? &spot->levelStates.at(currentSpotStage) : nullptr;
}

SpotState* GameManager::GetSpotState(std::string_view spotName) {
    // The pointer returned leads into spotStates, so it must not be kept while that list grows or
    // shrinks.
    const auto found = std::ranges::find(spotStates, spotName, &SpotState::name);
    return found == spotStates.end() ? nullptr : &*found;
}

}  // namespace driftline

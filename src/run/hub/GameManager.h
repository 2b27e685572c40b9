#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "framework/save/SaveData.h"
#include "frontend/character/CharacterPrefs.h"
#include "frontend/menu/MenuPanel.h"
#include "frontend/shop/ShopItemData.h"
#include "run/ghost/ScoreEvent.h"
#include "run/hub/CareerProgress.h"
#include "run/hub/CoinQueue.h"
#include "run/hub/GameMode.h"
#include "run/spots/SurfSpot.h"

namespace driftline {

class AllSpotsData;
class AudioSource;
class CharacterModelData;
class CharacterVisuals;
class CurrenciesBar;
class GearGroupData;
class MenusUIManager;
class RecordingData;
class SoundDef;
class SpotsPresentation;
class SurferStats;
class SurfSpotData;
struct LevelInfo;

/// The state that outlives scenes: what the player has chosen to ride, and what they have earned. Static operations
/// do nothing, or answer 0, while there is no hub.
class GameManager : public Component {
public:
    /// Keys the best scores that were uploaded.
    struct BeachStage {
        static constexpr bool kSavedAsImage = true;
        SurfSpot spot = SurfSpot::HOSSEGOR;
        std::int32_t stageNumber = 0;
        bool operator==(const BeachStage&) const = default;
    };

    static constexpr float kWholeHeat = -1;

    struct UnlockableState {
        std::string name;  ///< The item's `gearName`.
        bool unlocked = false;
        REFLECT(UnlockableState, name, unlocked)
    };

    struct GameManagerSaveData : SaveData {
        bool isMale = true;
        CharacterPrefs::CharacterPrefsSaveData malePrefs, femalePrefs;
        OrderedMap<BeachStage, float> maxScores;
        int coins = 0;
        std::vector<SpotState> spotsState;
        bool hasPlayerCreatedCharacter = false;
        bool hasPlayerBeenAwardedForRegistering = false;
        std::string lastRegisterPromptTimeStamp;
        std::vector<UnlockableState> unlockableStates;
        std::vector<CoinQueueElem> coinQueue;
        REFLECT(GameManagerSaveData, isMale, malePrefs, femalePrefs, maxScores, coins, spotsState,
                hasPlayerCreatedCharacter, hasPlayerBeenAwardedForRegistering, lastRegisterPromptTimeStamp,
                unlockableStates, coinQueue)
    };

    AssetRef<AllSpotsData> spotsData;
    AssetRef<GearGroupData> gearData;
    AssetRef<CharacterModelData> modelData;
    Ref<SurferStats> stats;
    AssetRef<SoundDef> menuMusic;
    AssetRef<SoundDef> gameMusic;
    bool isRecordingBuild = false;  ///< Uploads scores and replays in every mode.
    bool overrideStars = false;
    int overrideStarsCount = 1000;

    GameScene gameScene = GameScene::MENU;
    GameMode gameMode = GameMode::QUICK_SURF;
    SurfSpot surfSpot = SurfSpot::HOSSEGOR;  ///< Follows the selected spot.
    int currentSpotStage = 0;
    int playerStarsBeforeLevel = 0;                 ///< When the run scene last loaded.
    MenuPanel enforcePanel = MenuPanel::MAIN_MENU;  ///< Opened, and reset, by the next menu scene.
    bool isFirstTimeMenuScene = true;               ///< Cleared by the spots presentation.

    // The match that the lobby last made.
    std::string opponentDisplayName;
    std::string opponentChilliId;
    CharacterPrefs opponentPrefs;
    std::vector<std::shared_ptr<const RecordingData>> opponentReplays;  ///< In heat order.
    int currentPlayerRank = -1;                                         ///< -1 for none.
    int opponentPlayerRank = -1;

    bool isMale = true;
    CharacterPrefs malePrefs, femalePrefs;
    bool hasPlayerCreatedCharacter = false;
    bool hasPlayerBeenAwardedForRegistering = false;
    std::string lastRegisterPromptTimeStamp;  ///< UTC, as "MM/dd/yyyy HH:mm:ss".
    std::vector<SpotState> spotStates;        ///< Rebuilt by every load: don't keep pointers into it.
    std::vector<UnlockableState> unlockableStates;
    CoinQueue coinQueue;

    static GameManager* Instance() { return instance_; }
    /// Raised after each scene load, once the hub is up to date. Listeners may subscribe before the hub exists.
    static Event<>& OnSceneChanged();

    const std::string& SelectedSpot() const { return selectedSpot_; }
    void SetSelectedSpot(std::string spotName);
    /// No name means the selected spot. Null when the catalogue lacks it.
    AssetRef<SurfSpotData> GetSurfSpotData(std::string_view spotName = {}) const;
    /// Throws unless the selected spot and stage exist.
    const LevelInfo& GetCurrentLevelInfo() const;
    LevelState* GetCurrentLevelState();
    SpotState* GetSpotState(std::string_view spotName);
    int PlayerStars() const;

    /// The opponent's points `time` seconds into a heat, or in all of it; -1 without a recording of that heat.
    float GetOpponentHeatScore(int heatIdx, float time = kWholeHeat) const;
    ScoreEvent GetOpponentBestMove() const;
    float GetOpponentsFinalScore() const;

    static int GetCoins() { return instance_ ? instance_->coins_ : 0; }
    static void SetCoins(int coins);
    /// Credits a grant that could not be sent, and keeps it for later.
    void QueueCoins(int value);
    /// Resends at most one queued grant. Call when the service's balance has just been set.
    void ConsumeCoinQueue();

    /// For when no save loads. Does nothing in a run or while logged in.
    void NewGame();
    /// After a logout: stars, scores, coins and gear go back to those of a new installation.
    void ForgetProgress();

    CharacterPrefs* PlayerPrefs() { return isMale ? &malePrefs : &femalePrefs; }
    /// The look as it travels to other players.
    std::string GetVisualDNA() { return (isMale ? "1|" : "0|") + PlayerPrefs()->GetDNA(); }

    // Found in the current scene, or null.
    /// The player's look builder.
    CharacterVisuals* GetSurfer();
    SpotsPresentation* GetSpotsPresentation();
    MenusUIManager* GetMenusUI();
    CurrenciesBar* GetCurrencyBar();

    /// Locks everything that costs more than a coin.
    void SetupUnlockablesProgress();
    UnlockableState* GetUnlockableState(std::string_view name);
    static void AddItem(std::string_view itemName);
    static bool HasItem(std::string_view itemName);

    std::vector<ShopItemData> GetAllShopItemsData() const;

    static float GetMaxScore(SurfSpot spot, int stageNumber);
    static void SetMaxScore(SurfSpot spot, int stageNumber, float score);

    /// Cross-fades to the music of this kind of scene, unless it is playing.
    void SetupMusic();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    Sequence FirstSceneCR();
    void HandleSceneChanged(const std::string& sceneName);
    void ReportLoadingTime(const std::string& type);
    Sequence PlaceholderLookCR();
    void UpdateMenuFader(MenusUIManager& menus);
    void ConsiderRegisterPrompt();
    void SetupLevelProgress();
    void SetupGear();
    void RestoreGear(const GameManagerSaveData& record);
    void SaveSavegame(SaveRecords& records);
    void LoadSavegame(const SaveData& data);

    static inline Ref<GameManager> instance_;
    std::string selectedSpot_ = "Snapper Rocks";
    Ref<CharacterVisuals> surfer_;
    Ref<SpotsPresentation> spotsPresentation_;
    Ref<CurrenciesBar> currencyBar_;
    Ref<AudioSource> musicPlaying_;
    bool hasShownRegisterPrompt_ = false;  // In this visit to the menus.
    int coins_ = 0;
    OrderedMap<BeachStage, float> maxScores_;

    REFLECT(GameManager, spotsData, gearData, modelData, stats, menuMusic, gameMusic, isRecordingBuild, overrideStars,
            overrideStarsCount, selectedSpot_)
};

}  // namespace driftline

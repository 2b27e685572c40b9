#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "framework/save/SaveData.h"
#include "run/hub/CareerProgress.h"
#include "run/hub/CoinQueue.h"
#include "run/hub/GameMode.h"
#include "run/spots/SurfSpot.h"

namespace driftline {

class AllSpotsData;
class AudioSource;
class SoundDef;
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

    struct GameManagerSaveData : SaveData {
        bool isMale = true;
        OrderedMap<BeachStage, float> maxScores;
        int coins = 0;
        std::vector<SpotState> spotsState;
        bool hasPlayerCreatedCharacter = false;
        bool hasPlayerBeenAwardedForRegistering = false;
        std::string lastRegisterPromptTimeStamp;
        std::vector<CoinQueueElem> coinQueue;
        REFLECT(GameManagerSaveData, isMale, maxScores, coins, spotsState, hasPlayerCreatedCharacter,
                hasPlayerBeenAwardedForRegistering, lastRegisterPromptTimeStamp, coinQueue)
    };

    AssetRef<AllSpotsData> spotsData;
    AssetRef<SoundDef> menuMusic;
    AssetRef<SoundDef> gameMusic;
    bool isRecordingBuild = false;  ///< Uploads scores and replays in every mode.
    bool overrideStars = false;
    int overrideStarsCount = 1000;

    GameScene gameScene = GameScene::MENU;
    GameMode gameMode = GameMode::QUICK_SURF;
    SurfSpot surfSpot = SurfSpot::HOSSEGOR;  ///< Follows the selected spot.
    int currentSpotStage = 0;
    int playerStarsBeforeLevel = 0;  ///< When the run scene last loaded.

    bool isMale = true;
    bool hasPlayerCreatedCharacter = false;
    bool hasPlayerBeenAwardedForRegistering = false;
    std::string lastRegisterPromptTimeStamp;  ///< UTC, as "MM/dd/yyyy HH:mm:ss".
    std::vector<SpotState> spotStates;        ///< Rebuilt by every load: don't keep pointers into it.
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

    static int GetCoins() { return instance_ ? instance_->coins_ : 0; }
    static void SetCoins(int coins);
    /// Credits a grant that could not be sent, and keeps it for later.
    void QueueCoins(int value);

    static float GetMaxScore(SurfSpot spot, int stageNumber);
    static void SetMaxScore(SurfSpot spot, int stageNumber, float score);

    /// Cross-fades to the music of this kind of scene, unless it is playing.
    void SetupMusic();

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Sequence FirstSceneCR();
    void HandleSceneChanged(const std::string& sceneName);
    void SetupLevelProgress();
    void SaveSavegame(SaveRecords& records);
    void LoadSavegame(const SaveData& data);

    static inline Ref<GameManager> instance_;
    std::string selectedSpot_ = "Snapper Rocks";
    Ref<AudioSource> musicPlaying_;
    int coins_ = 0;
    OrderedMap<BeachStage, float> maxScores_;

    REFLECT(GameManager, spotsData, menuMusic, gameMusic, isRecordingBuild, overrideStars, overrideStarsCount,
            selectedSpot_)
};

}  // namespace driftline

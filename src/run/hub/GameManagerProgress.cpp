/*
 * Holds the player's stars, coins and best scores, and moves the hub's state to and from its save
 * record. Loading first builds an empty state from the spot catalogue and then overlays the saved
 * one by name, so the catalogue decides which spots exist. A field that should persist has to be
 * handled in both SaveSavegame and LoadSavegame.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveSystem.h"
#include "run/hub/GameManager.h"
#include "run/spots/AllSpotsData.h"

namespace driftline {

REGISTER_SAVE_DATA(GameManager::GameManagerSaveData)

void GameManager::SetupLevelProgress() {
    // Every spot gets one fresh state per level in the catalogue. Without a catalogue the list is
    // left empty.
    spotStates.clear();
    if (!spotsData) return;
    for (const AssetRef<SurfSpotData>& spot : spotsData->GetAllSpots()) {
        SpotState& state = spotStates.emplace_back();
        state.name = spot->spotName;
        state.levelStates.resize(spot->levels.size());
    }
}

int GameManager::PlayerStars() const {
    if (overrideStars) return overrideStarsCount;
    int stars = 0;
    for (const SpotState& spot : spotStates) stars += spot.CountStars();
    return stars;
}

void GameManager::SetCoins(int coins) {
    if (instance_) instance_->coins_ = coins;
}

void GameManager::QueueCoins(int value) {
    // The entry takes the balance from before the grant, so it must be made before the coins are
    // added. With 100 coins and a grant of 50 it holds 100 and 50, and the balance becomes 150.
    coinQueue.grants.push_back({coins_, value, Time::UtcNow()});
    coins_ += value;
    SaveSystem::Save(0.0f);
}

float GameManager::GetMaxScore(SurfSpot spot, int stageNumber) {
    const float* score = instance_ ? instance_->maxScores_.Find(BeachStage{spot, stageNumber}) : nullptr;
    // A stage without a recorded score answers 0, the same as one scored at 0.
    return score ? *score : 0;
}

void GameManager::SetMaxScore(SurfSpot spot, int stageNumber, float score) {
    // Overwrites without comparing, so a lower score replaces a higher one; it is for the caller
    // to check.
    if (instance_) instance_->maxScores_[{spot, stageNumber}] = score;
}

void GameManager::SaveSavegame(SaveRecords& records) {
    auto record = std::make_unique<GameManagerSaveData>();
    record->isMale = isMale;
    record->malePrefs = malePrefs.GetSaveData();
    record->femalePrefs = femalePrefs.GetSaveData();
    record->unlockableStates = unlockableStates;
    record->maxScores = maxScores_;
    record->coins = coins_;
    record->spotsState = spotStates;
    record->hasPlayerCreatedCharacter = hasPlayerCreatedCharacter;
    record->hasPlayerBeenAwardedForRegistering = hasPlayerBeenAwardedForRegistering;
    record->lastRegisterPromptTimeStamp = lastRegisterPromptTimeStamp;
    record->coinQueue = coinQueue.grants;
    records.push_back(std::move(record));
}

void GameManager::LoadSavegame(const SaveData& data) {
    const auto& record = static_cast<const GameManagerSaveData&>(data);
    // Has to come before the loop, which only fills in states that already exist. Spots that the
    // save lacks keep their fresh state.
    SetupLevelProgress();
    for (const SpotState& saved : record.spotsState) {
        if (SpotState* spot = GetSpotState(saved.name)) {
            spot->Restore(saved);
        } else {
            Log::Warning("[SS] Spot {} not found in spotStates structure.", saved.name);
        }
    }
    isMale = record.isMale;
    RestoreGear(record);
    maxScores_ = record.maxScores;
    coins_ = record.coins;
    hasPlayerCreatedCharacter = record.hasPlayerCreatedCharacter;
    hasPlayerBeenAwardedForRegistering = record.hasPlayerBeenAwardedForRegistering;
    lastRegisterPromptTimeStamp = record.lastRegisterPromptTimeStamp;
    coinQueue.grants = record.coinQueue;
}

}  // namespace driftline

/*
 * Resets the hub for a player with no save or after a logout, and resends coin grants that were
 * queued. NewGame sets a starting look and spot but leaves stars and coins alone, while
 * ForgetProgress clears what was earned.
 */
#include "framework/save/SaveSystem.h"
#include "frontend/character/CharacterVisuals.h"
#include "run/hub/GameManager.h"
#include "run/spots/AllSpotsData.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkManager.h"
#include "services/tutorial/TutorialManager.h"

namespace driftline {

void GameManager::NewGame() {
    if (gameScene == GameScene::INGAME || NetworkManager::IsLogged()) return;
    isMale = true;
    malePrefs.boardID = malePrefs.shorts = 0;
    malePrefs.gearType = CharacterPrefs::GearType::SHORTS;
    if (spotsData) {
        const auto spots = spotsData->GetAllSpots();
        // The starting spot is the one whose index is 0, wherever it stands in the list; without
        // one the selection stays.
        const auto first = std::ranges::find(spots, 0, &SurfSpotData::spotIndex);
        if (first != spots.end()) SetSelectedSpot((*first)->spotName);
    }
    hasPlayerCreatedCharacter = hasPlayerBeenAwardedForRegistering = false;
    lastRegisterPromptTimeStamp.clear();
    TutorialManager::ResetAll();
    if (NetworkManager* network = NetworkManager::Instance()) network->StartNewGame();
    if (CharacterVisuals* surfer = GetSurfer()) surfer->BuildChar(false);
}

void GameManager::ForgetProgress() {
    SetupLevelProgress();
    SetupGear();
    currentSpotStage = playerStarsBeforeLevel = coins_ = 0;
    maxScores_ = {};
    coinQueue = {};
}

void GameManager::ConsumeCoinQueue() {
    const std::optional<CoinQueueElem> grant = coinQueue.TakeNext(coins_);
    if (!grant) return;
    // The grant is copied into the callback, since the answer may come after the local one is
    // gone. A refused grant is neither saved nor reported here.
    const auto onAnswer = [this, taken = *grant](bool ok) {
        if (!ok || coinQueue.RestoreIfQueuedAgain(taken)) return;
        SaveSystem::Save(0.0f);
        AnalyticsManager::RegisterCoinsAcquired(taken.coinsToAdd, "queued");
    };
    NetworkManager::Instance()->AddCoins(grant->coinsToAdd, true, {this, onAnswer});
}

}  // namespace driftline

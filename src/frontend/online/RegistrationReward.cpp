/*
 * Requests the coins and the board for registering and records the coins once they are granted.
 * Two guards prevent a second coin request: the hub's flag, set on success, and the pending
 * reference, which holds until the answer comes or its manager is destroyed.
 */
#include "frontend/online/RegistrationReward.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "framework/save/SaveSystem.h"
#include "frontend/menu/CurrenciesBar.h"
#include "run/hub/GameManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

constexpr int kRewardCoins = 200;
constexpr char kSpecialBoard[] = "Item-Board-17";

struct PendingClaim : EngineService {
    Ref<NetworkManager> askedOf;  ///< A manager that is destroyed will never answer.
};

void ReceiveCoins(bool granted) {
    // Cleared before the result is looked at, so that after a refusal the next claim can ask
    // again.
    Service<PendingClaim>().askedOf = nullptr;
    if (!granted) return;
    if (CurrenciesBar* bar = GameManager::Instance()->GetCurrencyBar()) {
        bar->SetCoinsValue(GameManager::GetCoins(), true, bar->PointAt({0.5f, 0.5f}));
    }
    AnalyticsManager::RegisterCoinsAcquired(kRewardCoins, "registerDone");
    AnalyticsManager::RegisterUserRegistered(false);
    GameManager::Instance()->hasPlayerBeenAwardedForRegistering = true;
    SaveSystem::Save(0);
}

void ReceiveBoard(PurchaseError result) {
    Log::Info("Safe Reward: {}", EnumName(result));
    if (result == PurchaseError::Ok) SaveSystem::Save(0);
}

}  // namespace

void ClaimRegistrationReward() {
    GameManager* hub = GameManager::Instance();
    Ref<NetworkManager>& askedOf = Service<PendingClaim>().askedOf;
    if (hub->hasPlayerBeenAwardedForRegistering || askedOf) return;
    // Set before the request goes out. If the answer came during the call, setting it afterwards
    // would leave the claim pending with nothing left to clear it.
    askedOf = NetworkManager::Instance();
    askedOf->AddCoins(kRewardCoins, false, {hub, ReceiveCoins});
    GrantSpecialBoard();
}

void GrantSpecialBoard() {
    NetworkManager::Instance()->RewardItem(kSpecialBoard, {GameManager::Instance(), ReceiveBoard});
}

}  // namespace driftline

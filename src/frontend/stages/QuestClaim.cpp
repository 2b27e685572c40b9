/*
 * Pays out the letter quest of a spot through the network manager and shows the result.
 * ClaimQuestReward checks the spot's progress, marks a request as pending in a service shared by
 * all claims, and asks for the coins. The answer clears that mark first, then, if granted, updates
 * the coin bar, the cell, the hub's progress and the analytics in turn.
 */
#include "frontend/stages/QuestClaim.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Service.h"
#include "frontend/menu/CurrenciesBar.h"
#include "frontend/stages/StageCell.h"
#include "run/hub/GameManager.h"
#include "run/spots/SurfSpotData.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

constexpr int kQuestReward = 200;

struct PendingQuestClaim : EngineService {
    Ref<NetworkManager> askedOf;  ///< A manager that is destroyed will never answer.
};

void ShowClaimed(StageCell& cell) {
    cell.kelvaneCollectButton->interactable = false;
    cell.questBtnAnim->SetFloat("State", static_cast<float>(SpotState::kLettersClaimed));
    cell.questBtnLabel->text = "Finished";
}

}  // namespace

void ClaimQuestReward(const std::string& spotName, StageCell& cell) {
    GameManager* hub = GameManager::Instance();
    SpotState* state = hub->GetSpotState(spotName);
    Ref<NetworkManager>& askedOf = Service<PendingQuestClaim>().askedOf;
    // Only the kLettersFound state passes, so unfinished and claimed quests stop here, as does a
    // second tap during a pending request.
    if (!state || state->GetKelvaneLettersProgress() != SpotState::kLettersFound || askedOf) return;
    askedOf = NetworkManager::Instance();
    const Ref<StageCell> asker = &cell;
    askedOf->AddCoins(kQuestReward, false, {hub, [spotName, asker](bool granted) {
                          // Cleared before granted is tested, so a refusal leaves the player free
                          // to ask again.
                          Service<PendingQuestClaim>().askedOf = nullptr;
                          if (!granted) return;
                          GameManager& hub = *GameManager::Instance();
                          CurrenciesBar* bar = hub.GetCurrencyBar();
                          // The cell may have been destroyed or given another spot while the
                          // request ran; then its button is left alone and the bar gets
                          // PointAt({0.5, 0.5}) instead.
                          const bool shown = asker && asker->spotData && asker->spotData->spotName == spotName;
                          if (bar) {
                              const auto* button = shown ? asker->kelvaneCollectButton->GetComponent<RectTransform>()
                                                         : nullptr;
                              bar->SetCoinsValue(GameManager::GetCoins(), true,
                                                 button ? bar->PointOf(*button) : bar->PointAt({0.5f, 0.5f}));
                          }
                          if (shown) ShowClaimed(*asker);
                          if (SpotState* progress = hub.GetSpotState(spotName)) progress->kelvaneQuestClaimed = true;
                          AnalyticsManager::RegisterCoinsAcquired(kQuestReward, "quest");
                      }});
}

}  // namespace driftline

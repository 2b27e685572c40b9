// The multiplayer opponent's panel: their name, and what they had scored at this moment of the same heat.

#include <cmath>

#include "engine/canvas/TextLabel.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/hud/IngameUIManager.h"

namespace driftline {

void IngameUIManager::ToggleMultiplayerDataPanel(bool active) {
    if (!opponentDataContainer) return;
    opponentDataContainer->SetActive(active);
    if (!active) return;
    if (opponentNameLabel) opponentNameLabel->text = GameManager::Instance()->opponentDisplayName;
    if (opponentScoreLabel) opponentScoreLabel->text = "0";
}

void IngameUIManager::UpdateOpponentScore() {
    const GameManager* hub = GameManager::Instance();
    if (!hub || hub->gameMode != GameMode::MULTIPLAYER || !opponentScoreLabel) return;
    const GameplayManager& run = *GameplayManager::Instance();
    // Between heats the label holds the finished heat's whole score, as the results show it, rather than the next
    // heat's up to the time that the finished one reached.
    const float score = run.IsHeatOver() ? hub->GetOpponentHeatScore(run.nHeat - 1, GameManager::kWholeHeat)
                                         : hub->GetOpponentHeatScore(run.nHeat, run.heatTimeElapsed);
    if (score < 0) return;
    opponentScoreLabel->text = std::to_string(static_cast<long long>(std::floor(score)));
}

}  // namespace driftline

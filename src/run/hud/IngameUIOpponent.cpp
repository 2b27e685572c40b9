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
    const float score = hub->GetOpponentHeatScore(run.nHeat, run.heatTimeElapsed);
    // After the last heat there is none of theirs to show: the label keeps their last heat's score.
    if (score < 0) return;
    opponentScoreLabel->text = std::to_string(static_cast<long long>(std::floor(score)));
}

}  // namespace driftline

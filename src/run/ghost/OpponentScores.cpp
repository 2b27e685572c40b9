// The hub's view of the opponent's recordings: what they scored, heat by heat, and their best move.

#include "run/ghost/RecordingData.h"
#include "run/heats/StageScore.h"
#include "run/hub/GameManager.h"

namespace driftline {

// A heat without a recording gives -1, which sets it apart from a heat that scored 0. Events at
// exactly the given time count: with 3 points at 10 s and 5 at 20 s, time 10 gives 3.
float GameManager::GetOpponentHeatScore(int heatIdx, float time) const {
    if (heatIdx < 0 || static_cast<size_t>(heatIdx) >= opponentReplays.size() || !opponentReplays[heatIdx]) return -1;
    float total = 0;
    for (const ScoreEvent& event : opponentReplays[heatIdx]->scoreEvents) {
        if (time == kWholeHeat || event.time <= time) total += event.score;
    }
    return total;
}

ScoreEvent GameManager::GetOpponentBestMove() const {
    ScoreEvent best;
    for (const auto& recording : opponentReplays) {
        if (!recording) continue;
        for (const ScoreEvent& event : recording->scoreEvents) {
            // On a tie the earlier move stays; if none beats the default score, the default event
            // is returned.
            if (event.score > best.score) best = event;
        }
    }
    return best;
}

float GameManager::GetOpponentsFinalScore() const {
    std::vector<float> heats;
    for (int heat = 0; heat < static_cast<int>(opponentReplays.size()); ++heat) {
        // Heats without a recording are entered too, so places in the list match heat indexes.
        heats.push_back(GetOpponentHeatScore(heat));
    }
    return CalculateFinalScore(heats).total;
}

}  // namespace driftline

/*
 * Totals a stage's heats in one pass, skipping the lowest by its index.
 */
#include "run/heats/StageScore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace driftline {

StageScore CalculateFinalScore(std::span<const float> heatScores) {
    if (heatScores.empty()) {
        Log::Error("Heats not well recorded");
        return {};
    }
    // Scores of 5, 3 and 8 give 13 with heat 1 removed; a single heat removes itself and leaves 0.
    StageScore result{.removedHeat = static_cast<int>(std::ranges::min_element(heatScores) - heatScores.begin())};
    for (int heat = 0; heat < std::ssize(heatScores); ++heat) {
        if (heat != result.removedHeat) result.total += heatScores[heat];
    }
    Log::Info("Final level score: {}", result.total);
    return result;
}

}  // namespace driftline

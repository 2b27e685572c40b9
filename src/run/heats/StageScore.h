#pragma once

#include <span>

namespace driftline {

inline constexpr int kHeatsPerStage = 3;

struct StageScore {
    float total = 0;
    /// Index of the heat left out; -1 when there were no heats.
    int removedHeat = -1;
};

/// The sum of the heats without the lowest one (the first, when several are equally low).
StageScore CalculateFinalScore(std::span<const float> heatScores);

}  // namespace driftline

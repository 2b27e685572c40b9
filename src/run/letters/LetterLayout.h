#pragma once

#include <vector>

namespace driftline {

/// The letters (0 to 8) of a spot's brand quest that float in one of its stages. Every stage gets an equal run of
/// letters; those left over go one each to the last stages, the lowest to the very last.
std::vector<int> LettersOfStage(int stageIndex, int stageCount);

}  // namespace driftline

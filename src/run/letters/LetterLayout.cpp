/*
 * Shares out the quest's letters by whole division and hands the remainder out from the last stage
 * backwards; stageCount must not be 0.
 */
#include "run/letters/LetterLayout.h"

#include "run/hub/CareerProgress.h"

namespace driftline {

std::vector<int> LettersOfStage(int stageIndex, int stageCount) {
    const int perStage = kQuestLetterCount / stageCount;
    const int firstLeftOver = perStage * stageCount;

    std::vector<int> letters;
    for (int i = 0; i < perStage; ++i) letters.push_back(stageIndex * perStage + i);
    // With 9 letters and 4 stages, stage 3 adds letter 8 to its 6 and 7; stage 2 arrives at 9 and
    // adds none.
    const int leftOver = firstLeftOver + (stageCount - 1 - stageIndex);
    if (leftOver < kQuestLetterCount) letters.push_back(leftOver);
    return letters;
}

}  // namespace driftline

/*
 * Keeps the arithmetic of career progress: it commits the stars of a run, derives counts and
 * percentages from the flags, and copies saved progress into the lists that already exist.
 */
#include "run/hub/CareerProgress.h"

#include <algorithm>

namespace driftline {
namespace {

constexpr float kLettersShare = 0.2f;
constexpr float kStarsShare = 0.8f;

int CountSet(const std::vector<bool>& flags) {
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

void CopyByIndex(const std::vector<bool>& from, std::vector<bool>& to) {
    // Flags beyond the shorter list keep their value, and the target keeps its size.
    std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

}  // namespace

// With star 0 committed and stars 0 and 1 met in the run, this returns 1. Both lists need
// kStarsPerStage entries, and the temporary flags stay set.
int LevelState::CommitTempStars() {
    const int before = CountSet(levelStars);
    for (int star = 0; star < kStarsPerStage; ++star) {
        if (levelStarsTemp[star]) levelStars[star] = true;
    }
    return CountSet(levelStars) - before;
}

void LevelState::Restore(const LevelState& saved) {
    CopyByIndex(saved.levelStars, levelStars);
    CopyByIndex(saved.levelStarsTemp, levelStarsTemp);
    playerHighscore = saved.playerHighscore;
    hasShownStageUnlockAnim = saved.hasShownStageUnlockAnim;
}

int SpotState::CountStars() const {
    int stars = 0;
    for (const LevelState& stage : levelStates) stars += CountSet(stage.levelStars);
    return stars;
}

float SpotState::GetLevelCompletePercent() const {
    const float letters = static_cast<float>(CountSet(kelvaneQuest)) * kLettersShare / kQuestLetterCount;
    // Avoids dividing by zero stages. Otherwise 3 of 9 letters and 3 stars over 2 stages give
    // 0.067 + 0.4, about 0.47.
    if (levelStates.empty()) return letters;
    return letters +
           static_cast<float>(CountStars()) * kStarsShare / static_cast<float>(levelStates.size()) / kStarsPerStage;
}

int SpotState::GetKelvaneLettersProgress() const {
    if (kelvaneQuestClaimed) return kLettersClaimed;
    return CountSet(kelvaneQuest) < kQuestLetterCount ? kLettersMissing : kLettersFound;
}

// The name is not taken over, so the caller must pair the right spots.
void SpotState::Restore(const SpotState& saved) {
    for (std::size_t stage = 0; stage < std::min(levelStates.size(), saved.levelStates.size()); ++stage) {
        levelStates[stage].Restore(saved.levelStates[stage]);
    }
    CopyByIndex(saved.kelvaneQuest, kelvaneQuest);
    kelvaneQuestClaimed = saved.kelvaneQuestClaimed;
    hasShownStageUnlockAnim = saved.hasShownStageUnlockAnim;
}

}  // namespace driftline

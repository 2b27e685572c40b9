#pragma once

#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace driftline {

inline constexpr int kStarsPerStage = 3;
inline constexpr int kQuestLetterCount = 9;

/// The player's progress in one stage.
struct LevelState {
    static constexpr const char* kSaveName = "GameManager+LevelState";

    std::vector<bool> levelStars = std::vector<bool>(kStarsPerStage);      ///< Committed at the end of a career stage.
    std::vector<bool> levelStarsTemp = std::vector<bool>(kStarsPerStage);  ///< Met in the current run.
    float playerHighscore = 0;
    bool hasShownStageUnlockAnim = false;

    void ResetTempStars() { levelStarsTemp.assign(kStarsPerStage, false); }
    /// Commits the stars met in this run, and returns how many of them are new.
    int CommitTempStars();
    void Restore(const LevelState& saved);

    REFLECT(LevelState, levelStars, levelStarsTemp, playerHighscore, hasShownStageUnlockAnim)
};

/// The player's progress at one spot.
struct SpotState {
    static constexpr const char* kSaveName = "GameManager+SpotState";
    /// What GetKelvaneLettersProgress answers.
    static constexpr int kLettersMissing = 1, kLettersFound = 2, kLettersClaimed = 3;

    std::string name;  ///< The spot's display name.
    std::vector<LevelState> levelStates;
    std::vector<bool> kelvaneQuest = std::vector<bool>(kQuestLetterCount);
    bool kelvaneQuestClaimed = false;
    bool hasShownStageUnlockAnim = false;

    int CountStars() const;
    /// 0 to 1: a fifth for the letters and the rest for the stars.
    float GetLevelCompletePercent() const;
    int GetKelvaneLettersProgress() const;
    /// Takes saved progress by index and keeps its own sizes, since the catalogue may have changed since the save.
    void Restore(const SpotState& saved);

    REFLECT(SpotState, name, levelStates, kelvaneQuest, kelvaneQuestClaimed, hasShownStageUnlockAnim)
};

}  // namespace driftline

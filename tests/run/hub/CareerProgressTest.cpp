/*
 * Checks how saved career progress is fitted to the current catalogue, how stars are committed,
 * and how letters are shared out among stages. The spot under test is sized first and then
 * restored, because its own sizes win over the saved ones.
 */
#include "run/hub/CareerProgress.h"

#include <gtest/gtest.h>

#include "run/letters/LetterLayout.h"

namespace driftline {
namespace {

TEST(CareerProgress, SavedProgressOfOtherSizesKeepsTheCataloguesSizes) {
    SpotState saved;
    saved.levelStates.resize(2);
    saved.levelStates[0].levelStars = {true};
    saved.levelStates[1].levelStars.assign(5, true);
    saved.kelvaneQuest.assign(4, true);

    SpotState spot;
    spot.levelStates.resize(3);
    spot.Restore(saved);
    EXPECT_EQ(spot.levelStates.size(), 3u);
    EXPECT_EQ(spot.levelStates[0].levelStars, (std::vector<bool>{true, false, false}));
    // The first stage keeps its 1 star and the second is cut from 5 to 3, which makes 4. With
    // three stages of three stars the share is 4 of 9.
    EXPECT_EQ(spot.CountStars(), 4);
    EXPECT_EQ(spot.GetKelvaneLettersProgress(), SpotState::kLettersMissing);
    EXPECT_NEAR(spot.GetLevelCompletePercent(), 4.0 / 9, 1e-6);
}

TEST(CareerProgress, CommittingCountsOnlyNewStarsAndLosesNone) {
    LevelState stage;
    stage.levelStars = {true, false, true};
    stage.levelStarsTemp = {true, true, false};
    EXPECT_EQ(stage.CommitTempStars(), 1);
    // The third star stays although the temporary list lacks it: committing adds and does not
    // replace.
    EXPECT_EQ(stage.levelStars, std::vector<bool>(3, true));
}

TEST(CareerProgress, LeftOverLettersGoToTheLastStages) {
    EXPECT_EQ(LettersOfStage(1, 3), (std::vector{3, 4, 5}));
    EXPECT_EQ(LettersOfStage(3, 4), (std::vector{6, 7, 8}));
    EXPECT_EQ(LettersOfStage(0, 5), (std::vector{0}));
    // Nine letters over five stages give one each, with four left. These are dealt from the last
    // stage backwards: stage 4 gets letter 5 and stage 1 gets letter 8.
    EXPECT_EQ(LettersOfStage(1, 5), (std::vector{1, 8}));
    EXPECT_EQ(LettersOfStage(4, 5), (std::vector{4, 5}));
}

}  // namespace
}  // namespace driftline

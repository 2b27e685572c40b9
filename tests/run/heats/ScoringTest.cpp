/*
 * Checks the scoring arithmetic apart from the run scene: how moves in progress gather points and
 * names in OpenTricks, and how a stage total is made from its heats. OpenTricks holds its entries
 * from Add until Take, Expire or a variety bonus removes them, so the order of calls within a test
 * matters.
 */
#include "run/heats/OpenTricks.h"
#include "run/heats/StageScore.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

TEST(OpenTricks, AnAerialGathersItsGrabSpinAndHeightUnderOneName) {
    OpenTricks tricks;
    tricks.Add(Score::Aerial, 50, 0, 0);
    EXPECT_EQ(tricks.Add(Score::AerialRotation, 10, 179, 0).trickName, "Aerial");
    EXPECT_EQ(tricks.Add(Score::AerialRotation, 0, 1, 0).trickName, "Aerial 180");
    EXPECT_EQ(tricks.Add(Score::FrontGrab, 20, 0, 0).trickName, "Front Grab");
    // Spin adds up across calls and is named by the last half turn completed: 180 + 539 = 719
    // still reads 540, and 6 more make 725, which reads 720.
    EXPECT_EQ(tricks.Add(Score::AerialRotation, 0, 539, 0).trickName, "Front Grab 540");
    EXPECT_EQ(tricks.Add(Score::AerialRotation, 0, 6, 0).trickName, "Front Grab 720");
    tricks.Add(Score::AerialHeight, 20, 0, 0);

    // The grab renamed the aerial but opened no entry of its own, so the points must be taken
    // under Aerial.
    EXPECT_FALSE(tricks.Take(Score::FrontGrab));
    ExecutedTrick aerial = tricks.Take(Score::Aerial).value();
    // The parts sum to 50 + 10 + 20 + 20 = 100. The first factor makes 125, which is what showtime
    // gets, and the second makes the final 250.
    aerial.SetFinalScore(1.25f, 2);
    EXPECT_EQ(aerial.scoreBeforeMultipliers, 100);
    EXPECT_EQ(aerial.scoreForShowtime, 125);
    EXPECT_EQ(aerial.score, 250);
}

TEST(OpenTricks, HeightJoinsAWheelTrickAndThreeKindsBecomeVariety) {
    OpenTricks tricks;
    tricks.Add(Score::Backflip, 100, 0, 0);
    EXPECT_EQ(tricks.Add(Score::AerialHeight, 20, 0, 0).score, 120);
    tricks.Add(Score::Pipe, 1, 0, 0);
    // The height joined the backflip and is no kind of its own, so there are two kinds here and
    // the aerial is the third.
    EXPECT_EQ(tricks.VarietyBonus(), Score::None);
    tricks.Add(Score::Aerial, 1, 0, 0);
    ASSERT_EQ(tricks.VarietyBonus(), Score::Variety);
    tricks.Add(Score::Variety, 30, 0, 0);
    // Adding the variety bonus uses up the tricks that earned it.
    EXPECT_FALSE(tricks.Take(Score::Backflip));
}

TEST(OpenTricks, OnlyATubeRideOutlastsTenSeconds) {
    OpenTricks tricks;
    tricks.Add(Score::Pipe, 1, 0, 0);
    tricks.Add(Score::Aerial, 1, 0, 0);
    // All were added at time 0. An age of exactly 10 is still allowed; only more than that removes
    // a trick.
    tricks.Expire(10);
    EXPECT_TRUE(tricks.GetTrickForType(Score::Aerial));
    tricks.Expire(10.1f);
    EXPECT_FALSE(tricks.GetTrickForType(Score::Aerial));
    EXPECT_TRUE(tricks.GetTrickForType(Score::Pipe));
}

using StageScoreTest = EngineTest;

TEST_F(StageScoreTest, DropsTheFirstOfTheLowestHeats) {
    const StageScore stage = CalculateFinalScore(std::vector<float>{1200, 800, 1500});
    EXPECT_EQ(stage.total, 2700);
    EXPECT_EQ(stage.removedHeat, 1);
    EXPECT_EQ(CalculateFinalScore(std::vector<float>{900, 900, 1000}).removedHeat, 0);
    // An empty list is reported as an error and gives -1 for the removed heat, so the error is
    // announced beforehand.
    ExpectErrors();
    EXPECT_EQ(CalculateFinalScore({}).removedHeat, -1);
}

}  // namespace
}  // namespace driftline

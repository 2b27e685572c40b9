#include "RideTest.h"

namespace driftline {
namespace {

using enum MovePerformance;
using Jump = TrickWheel::JumpUIState;

TEST_F(RideTest, CarvingKeepsTheSurferUpOnEveryShapeAndIdlingDoesNot) {
    for (const char* shape : {"mellow", "long_wall", "beach_barrel", "heavy_barrel", "slab", "pool", "point_break"}) {
        SCOPED_TRACE(shape);
        Restart();
        StandUp(shape);
        Carve(20);
        EXPECT_EQ(surfer->surfMode, SurfMode::Surfing) << EnumName(surfer->fall.wipeoutType);
        EXPECT_NEAR(surfer->GetDepth(surfer->Position()), 0, 0.3f);
        Input::ReleaseFinger(0);
        EXPECT_TRUE(RunUntilMode(SurfMode::Wipeout, 40));
    }
}

TEST_F(RideTest, ARepeatedAerialLandsForLess) {
    StandUp();
    for (int jump = 0; jump < 2; ++jump) {
        Carve(4);
        ASSERT_EQ(Arm(), Jump::ANIMATE);
        ASSERT_TRUE(RunUntilMode(SurfMode::Aerial));
        ASSERT_TRUE(RunUntilMode(SurfMode::Surfing));
        RunFrames();
        EXPECT_LT(controller->PointsToJumpPercent(), 1);
    }
    ASSERT_EQ(run->moves.size(), 2u);
    EXPECT_GE(run->moves[0].grade, GREAT);
    EXPECT_FLOAT_EQ(run->moves[1].factor, 0.75f * (run->moves[1].grade == PERFECT ? 1.25f : 1));
}

TEST_F(RideTest, ATrickLetGoBeforeTheLipScoresAsAPlainAerial) {
    StandUp();
    Carve(4);
    ASSERT_EQ(Arm(), Jump::ANIMATE);
    wheel->onTrickPressed(1);
    while (!surfer->currentTrick || surfer->currentTrick->canInterrupt) {
        ASSERT_EQ(surfer->surfMode, SurfMode::Surfing);
        RunFrames();
    }
    wheel->TricksButtonReleased();
    RunSeconds(3);
    ASSERT_EQ(run->moves.size(), 1u);
    EXPECT_EQ(run->moves[0].source, Score::Aerial);
}

TEST_F(RideTest, AFallenSurferCannotJump) {
    StandUp();
    Carve(4);
    ASSERT_EQ(Arm(), Jump::ANIMATE);
    RunFrames();
    surfer->Wipeout(WipeoutReason::Normal);
    EXPECT_EQ(wheel->onJumpPressed(), Jump::NO_ANIM);
    surfer->GotoPipe();
    EXPECT_FALSE(RunUntilMode(SurfMode::Aerial, 4));
    EXPECT_EQ(surfer->surfMode, SurfMode::Wipeout);
}

TEST_F(RideTest, AFlickBackIsACutback) {
    StandUp();
    Carve(4);
    Drag({0, -25}, 8);
    Drag({-60, 0}, 6);
    Drag({0, 0}, 45);
    ASSERT_EQ(run->moves.size(), 1u);
    EXPECT_EQ(run->moves[0].source, Score::Cutback);
    EXPECT_GE(run->moves[0].grade, SLOPPY);
}

TEST_F(RideTest, AnUnbalancedTubeBreaksAndItsTimeIsNotCarriedOver) {
    StandUp();
    surfer->GotoPipe();
    ASSERT_TRUE(RunUntilMode(SurfMode::Wipeout));
    EXPECT_EQ(surfer->fall.wipeoutType, WipeoutReason::InsidePipeFail_Break);

    surfer->ResetSurfer();
    ASSERT_TRUE(RunUntilMode(SurfMode::Surfing));
    surfer->GotoPipe();
    RunSeconds(1);
    surfer->ExitPipe();
    RunFrames();
    EXPECT_THAT(run->moves, testing::ElementsAre(RecordingRun::Move{Score::Pipe, PERFECT, 1.25f}));
    EXPECT_NEAR(run->pipeTime, 1, 0.1f);
}

TEST_F(RideTest, TheCelebrationWaitsForTheFaceAndEndsTheHeat) {
    StandUp();
    surfer->GotoPipe();
    surfer->EnableCelebration(true);
    EXPECT_FALSE(RunUntilMode(SurfMode::FinishedHeat, 1));
    surfer->ExitPipe();
    RunSeconds(15);
    EXPECT_EQ(surfer->surfMode, SurfMode::FinishedHeat);
    EXPECT_EQ(run->heatsEnded, 1);
}

}  // namespace
}  // namespace driftline

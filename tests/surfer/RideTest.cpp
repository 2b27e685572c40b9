/*
 * Drives a surfer through carves, jumps, tricks, tubes and falls, and checks the mode he ends in
 * and the moves that the run recorded. A typical test stands him up, carves for a few seconds,
 * arms a jump and waits for a change of mode. Moves are reported while frames pass, so tests run
 * at least one more frame before they read them. Tests that loop over cases restart the engine for
 * each.
 */
#include "RideTest.h"

namespace driftline {
namespace {

using enum MovePerformance;
using Jump = TrickWheel::JumpUIState;

// Carving that never pauses stays in the pocket, rather than running out onto the flat shoulder.
TEST_F(RideTest, CarvingKeepsTheSurferUpOnEveryShapeAndIdlingDoesNot) {
    for (const char* shape : {"mellow", "long_wall", "beach_barrel", "heavy_barrel", "slab", "pool", "point_break"}) {
        SCOPED_TRACE(shape);
        Restart();
        StandUp(shape);
        Carve(20);
        EXPECT_EQ(surfer->surfMode, SurfMode::Surfing) << EnumName(surfer->fall.wipeoutType);
        EXPECT_NEAR(surfer->GetDepth(surfer->Position()), 0, 0.3f);
        EXPECT_GT(surfer->waveT, surfer->GetSweetSpotValues().x - 0.005f);
        // From here nobody steers. The fixture still holds the thumb to be down, which the next
        // StandUp resets.
        Input::ReleaseFinger(0);
        EXPECT_TRUE(RunUntilMode(SurfMode::Wipeout, 40));
    }
}

TEST_F(RideTest, ARepeatedAerialLandsForLess) {
    StandUp();
    for (int jump = 0; jump < 2; ++jump) {
        Carve(4);
        ASSERT_EQ(Arm(), Jump::ANIMATE);
        Lift();
        ASSERT_TRUE(RunUntilMode(SurfMode::Aerial));
        ASSERT_TRUE(RunUntilMode(SurfMode::Surfing));
        RunFrames();
        EXPECT_LT(controller->PointsToJumpPercent(), 1);
    }
    ASSERT_EQ(run->moves.size(), 2u);
    EXPECT_GE(run->moves[0].grade, GREAT);
    // The repeat counts for three quarters, and a perfect grade raises that by a quarter: 0.75 *
    // 1.25 = 0.9375, against 0.75 for a lower grade.
    EXPECT_FLOAT_EQ(run->moves[1].factor, 0.75f * (run->moves[1].grade == PERFECT ? 1.25f : 1));
}

TEST_F(RideTest, ATrickTimedAtTheLipAndOverTheWaterIsPerfectAndAnUntimedOneFalls) {
    for (const bool isTimed : {true, false}) {
        SCOPED_TRACE(isTimed ? "timed" : "untimed");
        Restart();
        StandUp();
        Carve(4);
        ASSERT_EQ(Arm(), Jump::ANIMATE);
        wheel->onTrickPressed(1);
        // Both cases take off, since FlyTrick reports the take-off and not the landing; the grade
        // and the mode below tell them apart.
        ASSERT_TRUE(FlyTrick(isTimed));
        RunFrames(2);
        ASSERT_EQ(run->moves.size(), 1u);
        EXPECT_EQ(run->moves[0].source, Score::Superman);
        EXPECT_EQ(run->moves[0].grade, isTimed ? PERFECT : FAIL);
        EXPECT_EQ(surfer->surfMode == SurfMode::Wipeout, !isTimed);
    }
}

TEST_F(RideTest, ADragInTheAirGrabsARailAndSpins) {
    StandUp();
    Carve(4);
    ASSERT_EQ(Arm(), Jump::ANIMATE);
    Lift();
    ASSERT_TRUE(RunUntilMode(SurfMode::Aerial));
    Input::PressFinger(5, {900, 360});
    RunFrames();
    Input::MoveFinger(5, {980, 380});
    RunFrames(3);
    EXPECT_EQ(surfer->grab, GrabMode::Front);
    EXPECT_EQ(surfer->aerialRotation, controller->maxAerialRotation);
    Input::ReleaseFinger(5);
    ASSERT_TRUE(RunUntilMode(SurfMode::Surfing));
    RunFrames();
    EXPECT_EQ(surfer->lastGrabType, GrabMode::Front);
    // The spin was opened but not finished as a move of its own, so it stays in opened while moves
    // holds just the aerial.
    EXPECT_THAT(run->opened, testing::Contains(Score::AerialRotation));
    ASSERT_EQ(run->moves.size(), 1u);
    EXPECT_EQ(run->moves[0].source, Score::Aerial);
}

TEST_F(RideTest, CarvingHardJustAfterAMoveChainsItAndTheChainLapses) {
    StandUp();
    Carve(4);
    ASSERT_EQ(Arm(), Jump::ANIMATE);
    ASSERT_TRUE(RunUntilMode(SurfMode::Aerial));
    ASSERT_TRUE(RunUntilMode(SurfMode::Surfing));
    // The thumb has stayed down since the first carve, so steering goes on at once after the
    // landing, soon enough to chain the move.
    Carve(2);
    EXPECT_EQ(controller->chainMultiplier, 1.5f);
    Drag({0, 0}, 30 * 8);
    EXPECT_EQ(controller->chainMultiplier, 1);
}

TEST_F(RideTest, AMissedWaveShrinksAwayAndAFreshOneComes) {
    StandUp();
    surfer->ResetSurfer();
    surfer->riseMode = RiseMode::Manual;
    const float height = run->wave->initialPointSize.y;
    bool hasGone = false;
    // The wave may be at full height from the start, so that height ends the loop only once the
    // wave has been seen at 0. The limit is 900 frames, or 30 seconds.
    for (int frame = 0; frame < 30 * 30 && !(hasGone && run->wave->pointSize.y == height); ++frame) {
        hasGone |= run->wave->pointSize.y == 0;
        RunFrames();
    }
    EXPECT_TRUE(hasGone);
    EXPECT_EQ(run->wave->pointSize.y, height);
    EXPECT_EQ(surfer->surfMode, SurfMode::LieOnBoard);
}

TEST_F(RideTest, TheScriptedTricksRunToTheirEndOnTheFace) {
    for (const char* trick : {"Cutback", "Swivel", "Pumping", "Snap"}) {
        SCOPED_TRACE(trick);
        Restart();
        StandUp("long_wall");
        Carve(3);
        Lift();
        ASSERT_TRUE(surfer->RunTrick(trick));
        EXPECT_TRUE(surfer->IsTrick(trick));
        float steepestRoll = 0;
        for (int frame = 0; frame < 30 * 15 && surfer->currentTrick; ++frame) {
            RunFrames();
            // DeltaAngle measures the roll from upright to either side, so an angle of 340 counts
            // as 20 and not as a steep lean.
            steepestRoll = std::max(steepestRoll, std::abs(DeltaAngle(0, surfer->Pivot().EulerAngles().z)));
        }
        EXPECT_FALSE(surfer->currentTrick);
        // The animated one rocks the board with its rig, which puts itself away at the end.
        if (trick == std::string_view("Snap")) {
            EXPECT_GT(steepestRoll, 18);
            EXPECT_FALSE(surfer->IsPlayingTrickAnimation());
        }
        EXPECT_EQ(surfer->surfMode, SurfMode::Surfing) << EnumName(surfer->fall.wipeoutType);
    }
}

TEST_F(RideTest, ATrickLetGoBeforeTheLipScoresAsAPlainAerial) {
    StandUp();
    Carve(4);
    ASSERT_EQ(Arm(), Jump::ANIMATE);
    wheel->onTrickPressed(1);
    // Waits until the trick has begun and can no longer be interrupted, so that the release below
    // meets a trick already committed. A fall or a take-off before then fails the assertion and
    // ends the wait.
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
    // The jump was accepted before the fall, so this covers a jump still pending, then a new
    // press, then a call into the tube.
    surfer->Wipeout(WipeoutReason::Normal);
    EXPECT_EQ(wheel->onJumpPressed(), Jump::NO_ANIM);
    surfer->GotoPipe();
    EXPECT_FALSE(RunUntilMode(SurfMode::Aerial, 4));
    EXPECT_EQ(surfer->surfMode, SurfMode::Wipeout);
}

TEST_F(RideTest, AFlickBackIsACutback) {
    StandUp();
    Carve(4);
    // Goes 200 down the face, then 360 toward the curl. The still thumb after that gives the move
    // 45 frames, or 1.5 seconds, to end and be graded.
    Drag({0, -25}, 8);
    Drag({-60, 0}, 6);
    Drag({0, 0}, 45);
    ASSERT_EQ(run->moves.size(), 1u);
    EXPECT_EQ(run->moves[0].source, Score::Cutback);
    EXPECT_GE(run->moves[0].grade, SLOPPY);
}

// A player's flick is short: a few frames of a mouse thrown toward the curl after a drop down the face.
TEST_F(RideTest, AShortFlickAfterADropIsAGradedCutback) {
    for (const auto& [drop, flick] : {std::pair{12, 60.0f}, {20, 30.0f}, {20, 60.0f}}) {
        SCOPED_TRACE(drop);
        Restart();
        StandUp("long_wall");
        // Up 160, down 160 and up 120 gives the surfer height to drop from. The first case then
        // drops 12 * 8 = 96 and flicks 4 * 60 = 240 toward the curl.
        Drag({0, 8}, 20);
        Drag({0, -8}, 20);
        Drag({0, 8}, 15);
        Drag({0, -8}, drop);
        Drag({-flick, 0}, 4);
        Drag({0, 0}, 45);
        ASSERT_EQ(run->moves.size(), 1u);
        EXPECT_EQ(run->moves[0].source, Score::Cutback);
        EXPECT_GE(run->moves[0].grade, SLOPPY);
        EXPECT_EQ(surfer->surfMode, SurfMode::Surfing);
    }
}

TEST_F(RideTest, AnUnbalancedTubeBreaksAndItsTimeIsNotCarriedOver) {
    StandUp();
    surfer->GotoPipe();
    ASSERT_TRUE(RunUntilMode(SurfMode::Wipeout));
    EXPECT_EQ(surfer->fall.wipeoutType, WipeoutReason::InsidePipeFail_Break);

    // The second tube starts from a clean count: the broken one must add neither a move nor any
    // seconds to what is checked below.
    surfer->ResetSurfer();
    ASSERT_TRUE(RunUntilMode(SurfMode::Surfing));
    surfer->GotoPipe();
    RunSeconds(1);
    surfer->ExitPipe();
    RunFrames();
    EXPECT_THAT(run->moves, testing::ElementsAre(RecordingRun::Move{Score::Pipe, PERFECT, 1.25f}));
    EXPECT_NEAR(run->pipeTime, 1, 0.1f);
}

// Each move is graded as what it was: the tube as the tube, and the cutback after it as a cutback.
TEST_F(RideTest, ACutbackThatEndsAsTheTubeIsLeftIsGradedAfterTheTube) {
    StandUp();
    surfer->GotoPipe();
    RunSeconds(1);
    surfer->ExitPipe();
    controller->move.currentScoreMove = ScoreMoveType::CUTBACK;
    RunFrames(2);
    ASSERT_EQ(run->moves.size(), 2u);
    EXPECT_EQ(run->moves[0].source, Score::Pipe);
    EXPECT_EQ(run->moves[1].source, Score::Cutback);
    // Empty means that each score opened was also finished.
    EXPECT_TRUE(run->opened.empty());
}

TEST_F(RideTest, TheCelebrationWaitsForTheFaceAndEndsTheHeat) {
    StandUp();
    surfer->GotoPipe();
    surfer->EnableCelebration(true);
    // The celebration is already requested, yet a second in the tube must pass without it.
    EXPECT_FALSE(RunUntilMode(SurfMode::FinishedHeat, 1));
    surfer->ExitPipe();
    RunSeconds(15);
    EXPECT_EQ(surfer->surfMode, SurfMode::FinishedHeat);
    EXPECT_EQ(run->heatsEnded, 1);
}

}  // namespace
}  // namespace driftline

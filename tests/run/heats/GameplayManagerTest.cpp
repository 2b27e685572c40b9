/*
 * Plays whole career heats in the shipped run scene and checks what the rules keep, show and reset
 * from one heat, wave or scene to the next. The fixture takes the surfer and controller from the
 * rules once the scene is up, and its helpers advance frames until a condition holds or tap
 * buttons as a finger would. Tests call the rules directly to score or wipe out, then let the
 * scene run and look at the hub, the panels and the clock. Scene loads destroy the rules while the
 * hub lives on, so a test that restarts must fetch the rules and surfer again.
 */
#include "run/heats/GameplayManager.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/scene/Scenes.h"
#include "run/hub/GameManager.h"
#include "run/hud/EndgamePanel.h"
#include "run/hud/IngameUIManager.h"
#include "run/hud/ObjectivesUI.h"
#include "run/spots/SurfSpotData.h"
#include "run/RunSceneTest.h"

namespace driftline {
namespace {

/// The first career stage of the shipped scene, with short heats.
class GameplayManagerTest : public RunSceneTest {
protected:
    static constexpr float kHeatTime = 6;

    GameplayManagerTest() : RunSceneTest(GameMode::CAREER, kHeatTime) {
        surfer = rules->surfer;
        controller = rules->surfController;
    }

    // The condition is tested before a frame is run, so one that already holds costs no time.
    // After 3000 frames it is asked a last time, and the caller gets false instead of an endless
    // loop.
    bool RunUntil(const std::function<bool()>& isDone) {
        for (int frame = 0; frame < 3000 && !isDone(); ++frame) RunFrames();
        return isDone();
    }
    bool StandUpInTime() {
        return RunUntil([&] { return rules->heatTimeRemaining > 0 && surfer->surfMode == SurfMode::Surfing; });
    }

    static Vector2 CentreOf(const char* name) {
        return Scenes::FindObject(name)->GetComponent<RectTransform>()->ScreenRect().Center();
    }
    /// Waits until an active button of that name can be pressed.
    void Tap(const char* name) {
        // A failed assertion here leaves Tap alone and not the calling test, which goes on with
        // the button unpressed and the failure recorded.
        ASSERT_TRUE(RunUntil([name] {
            const SceneObject* widget = Scenes::FindObject(name);
            const Selectable* control = widget ? widget->GetComponent<Selectable>() : nullptr;
            return control && control->IsInteractable() && EventSystem::FindTapPoint(*widget);
        })) << name;
        RunFrames(15);
        Input::PressFinger(1, CentreOf(name));
        // Press and release fall in separate frames, so that the event system sees the finger down
        // before it sees it lifted.
        RunFrames();
        Input::ReleaseFinger(1);
        RunFrames();
    }

};

// The last heat's end keeps the stage's result before continue is pressed, so that closing the game on the results
// loses nothing; the results still compare the total with the best from before.
TEST_F(GameplayManagerTest, ThreeHeatsCommitTheBestTwoAndTheStars) {
    // With factors 4, 1 and 8 the middle heat is the lowest and is dropped, which leaves 4 + 8 =
    // 12 cutbacks. The 99 passed to AddScore does not enter this sum: a heat counts the cutback's
    // base score once.
    const float best = 12 * rules->baseScores.scoreCutback;
    for (const float factor : {4.0f, 1.0f, 8.0f}) {
        const int heat = rules->nHeat;
        ASSERT_TRUE(StandUpInTime());
        rules->AddScore(Score::Cutback, 99);
        rules->FinishTrickForScore(Score::Cutback, MovePerformance::GREAT, factor);
        // nHeat goes up when a heat ends, so passing the number noted at the start means that this
        // heat is over.
        ASSERT_TRUE(RunUntil([&] { return rules->nHeat > heat; }));
        const bool last = rules->nHeat == kHeatsPerStage;
        // Until the last heat is done the hub must still hold no stars and no high score; a stage
        // given up halfway earns nothing.
        EXPECT_EQ(hub->PlayerStars(), last ? 3 : 0);
        EXPECT_EQ(hub->GetCurrentLevelState()->playerHighscore, last ? best : 0);
        if (last) {
            const Animator& newBest = *rules->ui->endGamePanel->newHighScoreAnim;
            EXPECT_TRUE(RunUntil([&] { return newBest.GetBool("Pop"); })) << "no new best shown";
        }
        // Hidden by hand first, so that an alpha of 1 after the tap can come only from the next
        // heat showing its objectives.
        rules->ui->objectivesUI->HideObjectives();
        Tap("Next");
        if (rules->nHeat < kHeatsPerStage) {
            EXPECT_EQ(rules->ui->objectivesUI->canvas->alpha, 1) << "the next heat shows no objectives";
        }
    }
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "MenuScene"; }));
    EXPECT_EQ(hub->GetCurrentLevelState()->playerHighscore, best);
    EXPECT_EQ(hub->PlayerStars(), 3);
}

TEST_F(GameplayManagerTest, AFingerOnTheWheelArmsAnAerialAndChoosesItsTrick) {
    // Carving, aiming and flying need more time than the fixture's heat of 6 seconds.
    hub->GetSurfSpotData()->heatTime = 90;
    ASSERT_TRUE(StandUpInTime());
    Carve(4);
    for (int frame = 0; frame < 45 && controller->dotPointDown > -0.3f; ++frame) Drag({0, 25});
    // Fills the jump points to exactly the amount needed, so the test does not depend on how many
    // the carving earned.
    controller->pointsToJump = controller->pointsNeededToJumpAgain;
    Input::PressFinger(1, CentreOf("JumpButton"));
    RunFrames(2);
    ASSERT_TRUE(controller->goToAerialPressed);
    // The same finger slides on without being lifted: landing on the jump button arms the aerial,
    // and where it moves next picks the trick.
    Input::MoveFinger(1, CentreOf("TrickRight"));
    RunFrames();
    EXPECT_EQ(surfer->aerialType, AerialType::Superman);
    ASSERT_TRUE(FlyTrick());
    RunFrames();
    EXPECT_GT(rules->score, 0);
}

TEST_F(GameplayManagerTest, RestartingInAWipeoutGivesAFreshRun) {
    ASSERT_TRUE(StandUpInTime());
    surfer->Wipeout(WipeoutReason::Normal);
    Tap("PauseButton");
    Tap("Restart");
    RunFrames(2);
    // The restart loads the scene anew, so the handle to the old rules must have gone empty.
    // StandUpInTime reads both rules and surfer, which is why they are replaced before it is
    // called.
    ASSERT_FALSE(rules);
    rules = GameplayManager::Instance();
    surfer = rules->surfer;
    EXPECT_TRUE(StandUpInTime());
    EXPECT_EQ(rules->wipeoutCounter, 0);
}

TEST_F(GameplayManagerTest, TheTimerStandsFromAWipeoutToTheNextWave) {
    ASSERT_TRUE(StandUpInTime());
    surfer->Wipeout(WipeoutReason::Normal);
    // Read straight after the wipeout and compared for exact equality later, so even one frame of
    // running clock would fail the test.
    const float remaining = rules->heatTimeRemaining;
    rules->ui->objectivesUI->HideObjectives();
    ASSERT_TRUE(RunUntilMode(SurfMode::LieOnBoard));
    EXPECT_EQ(rules->heatTimeRemaining, remaining);
    EXPECT_EQ(rules->ui->objectivesUI->canvas->alpha, 1) << "the new wave shows no objectives";
    RunSeconds(2);
    EXPECT_LT(rules->heatTimeRemaining, remaining);
    EXPECT_EQ(rules->nHeat, 0);
}

TEST_F(GameplayManagerTest, SlowMotionOutlastsAPauseAndEndsWithTheRun) {
    rules->SetSlowMotion(0.25f);
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0.25f; }));
    // The simulation step shrinks with the time scale: at a quarter speed it is a quarter of the
    // default length.
    EXPECT_EQ(Time::StepLength(), Time::kDefaultStepLength / 4);
    Tap("PauseButton");
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Resume");
    // Resuming has to bring back the scale from before the pause, not plain 1. Leaving the run
    // does reset it, step length included.
    EXPECT_EQ(Time::Scale(), 0.25f);
    LoadScene("MenuScene");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::StepLength(), Time::kDefaultStepLength);
}

}  // namespace
}  // namespace driftline

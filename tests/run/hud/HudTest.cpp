/*
 * Drives the scoring rules and the heads-up display of the shipped run scene, and reads back the
 * labels, pop-ups and banners a player would see. A score addition opens or feeds a pop-up,
 * grading the move starts its reveal, and a finished pop-up is hidden and kept in the pool for
 * later use. The tests let set amounts of time pass between these steps, so the waits are tied to
 * the animation's timing. Clock, multiplier, objectives and touch handling are checked by setting
 * their inputs directly.
 */
#include "run/hud/IngameUIManager.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/platform/Input.h"
#include "engine/canvas/TextLabel.h"
#include "engine/scene/Scenes.h"
#include "framework/ui/AnimatedCounterLabel.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/hud/HeatCounter.h"
#include "run/hud/ObjectivesUI.h"
#include "run/hud/PopScore.h"
#include "support/EngineTest.h"
#include "surfer/control/SurfControllerNew.h"

namespace driftline {
namespace {

/// The shipped run scene, with its rules' scoring called directly.
class HudTest : public EngineTest {
protected:
    HudTest() {
        LoadScene("GameplayScene");
        hud = IngameUIManager::Instance();
        rules = GameplayManager::Instance();
        // Gives the scene time to settle, so that what it shows at its start does not get into the
        // tests.
        RunSeconds(3);
    }

    std::vector<PopScore*> ShownPops() const {
        std::vector<PopScore*> shown;
        for (PopScore* pop : hud->popScores) {
            // Hidden pop-ups stay in the pool, so its size tells how many were ever opened at
            // once, not how many are on screen.
            if (pop->Object().IsActiveSelf()) shown.push_back(pop);
        }
        return shown;
    }
    std::string Label(const char* name) const { return Scenes::FindObject(name)->GetComponent<TextLabel>()->text; }

    Ref<IngameUIManager> hud;
    Ref<GameplayManager> rules;
};

TEST_F(HudTest, AMovesPopUpRevealsGradeAndChainThenReturnsToThePool) {
    rules->AddScore(Score::Cutback, 1);
    rules->AddScore(Score::Cutback, 1);
    ASSERT_EQ(ShownPops().size(), 1u) << "a second addition opened a second pop-up";
    PopScore& pop = *ShownPops().front();
    EXPECT_EQ(pop.trickName->text, "Cutback");
    // Both additions went into one pop-up, so it shows twice the base score before any grade.
    const float raw = 2 * rules->baseScores.scoreCutback;
    EXPECT_EQ(pop.trickScore->text, fmt::format("+{}", raw));
    const float size = pop.trickScore->fontSize;

    rules->surfController->chainMultiplier = 2;
    rules->FinishTrickForScore(Score::Cutback, MovePerformance::PERFECT, 1.25f);
    EXPECT_TRUE(pop.isFinishing);
    EXPECT_EQ(pop.performanceText->text, "PERFECT!!");
    // The reveal has two stages. By now the grade's factor of 1.25 is in; half a second later the
    // chain's 2 follows, for 2.5 times the raw points. The text grows with each stage, measured
    // against the size from before the grade.
    RunSeconds(0.6f);
    EXPECT_EQ(pop.trickScore->text, fmt::format("+{}", raw * 1.25f));
    EXPECT_FLOAT_EQ(pop.trickScore->fontSize, size * 1.15f);
    RunSeconds(0.5f);
    EXPECT_EQ(pop.trickScore->text, fmt::format("+{}", raw * 2.5f));
    EXPECT_FLOAT_EQ(pop.trickScore->fontSize, size * 1.25f);

    RunSeconds(3);
    EXPECT_TRUE(ShownPops().empty());
    EXPECT_FALSE(pop.isFinishing) << "a finished pop-up could never be used again";
    rules->AddScore(Score::Snap, 1);
    // The snap must take over the hidden pop-up: still one in the pool, and the same object.
    EXPECT_EQ(hud->popScores.size(), 1u);
    EXPECT_EQ(ShownPops().front(), &pop);
}

// The player's best move is compared with the opponent's, which their recording holds as graded moves.
TEST_F(HudTest, TheBestMoveIsTheBestGradedMoveWithItsMultipliers) {
    rules->surfController->chainMultiplier = 2;
    rules->AddScore(Score::Cutback, 1);
    rules->FinishTrickForScore(Score::Cutback, MovePerformance::PERFECT, 1.25f);
    rules->AddScore(Score::Snap, 1);
    rules->FinishTrickForScore(Score::Snap, MovePerformance::SLOPPY, 0.4f);
    EXPECT_EQ(rules->playerBestMove.source, Score::Cutback);
    // The cutback earns 2 x 1.25 = 2.5 times its base, the snap graded later 2 x 0.4 = 0.8 times
    // its own, so the later move must not replace it.
    EXPECT_FLOAT_EQ(rules->playerBestMove.score, 2 * 1.25f * rules->baseScores.scoreCutback);
}

// Its points have gone into the heat's score: a grade over a zero would only puzzle.
TEST_F(HudTest, AGradedPopUpGoesOnceItsPointsHaveCountedDown) {
    rules->AddScore(Score::Snap, 1);
    rules->FinishTrickForScore(Score::Snap, MovePerformance::PERFECT, 1.25f);
    PopScore& pop = *ShownPops().front();
    RunSeconds(1.5f);
    EXPECT_NE(pop.trickScore->text, "0") << "still counting";
    // That makes 2.1 seconds since the grade, by when the points have run down and the pop-up must
    // be hidden.
    RunSeconds(0.6f);
    EXPECT_FALSE(pop.Object().IsActiveSelf());
}

// The first pop-up has counted down to nothing when the second move of its kind is graded.
TEST_F(HudTest, AGradeGoesOnlyToThePopUpOfTheMoveThatEarnedIt) {
    rules->AddScore(Score::Cutback, 1);
    rules->FinishTrickForScore(Score::Cutback, MovePerformance::PERFECT, 1.25f);
    // Chosen to hit the short moment when the first pop-up reads zero but is still shown. The
    // assertion below guards this, as a change to the timing would leave the test without its
    // subject.
    RunSeconds(1.9f);
    PopScore& first = *ShownPops().front();
    ASSERT_EQ(first.trickScore->text, "0");

    rules->AddScore(Score::Cutback, 1);
    // The graded pop-up no longer accepts points, even for a move of the same kind.
    ASSERT_EQ(ShownPops().size(), 2u);
    rules->FinishTrickForScore(Score::Cutback, MovePerformance::GREAT, 1);
    RunSeconds(0.6f);
    EXPECT_EQ(first.performanceText->text, "PERFECT!!");
    for (PopScore* pop : ShownPops()) {
        if (pop != &first) {
            // At 0.6 seconds the grade's factor, here 1, is in and the chain is not, so the plain
            // base score is expected whatever the chain stands at.
            EXPECT_EQ(pop->trickScore->text, fmt::format("+{}", rules->baseScores.scoreCutback));
        }
    }
    RunSeconds(0.6f);
    EXPECT_FALSE(first.Object().IsActiveSelf()) << "a graded pop-up stayed to show a zero";
}

TEST_F(HudTest, PopUpsOfMovesThatAreNeverGradedGoAway) {
    rules->AddScore(Score::Snap, 1);
    rules->AddScore(Score::Cutback, 1);
    ASSERT_EQ(ShownPops().size(), 2u);
    // Longer than the ten seconds for which OpenTricks keeps a move that is not a tube ride.
    RunSeconds(11);
    EXPECT_TRUE(ShownPops().empty()) << "expired";

    rules->AddScore(Score::Snap, 1);
    rules->AddScore(Score::Cutback, 1);
    // The third kind of move triggers the variety bonus, which uses up all three and so must close
    // their pop-ups.
    rules->AddScore(Score::Pipe, 1);
    RunSeconds(0.5f);
    ASSERT_EQ(ShownPops().size(), 1u) << "the variety bonus should be all that is left";
    EXPECT_EQ(ShownPops().front()->trickName->text, "Variety");
}

// Once time is up the surfer rides out alone, and the reminder of how to steer goes with the clock.
TEST_F(HudTest, TheClockShowsWholeSecondsOrDashesAndTheSteerHintGoesWhenTimeIsUp) {
    // Stops the clock, so that the frames run below do not count down the times being set.
    Time::SetScale(0);
    // Seconds are cut, not rounded: 90.5 reads 01:30 and 59.9 reads 00:59. A time below zero reads
    // as zero.
    for (const auto& [remaining, shown] : {std::pair{90.5f, "01:30"}, {59.9f, "00:59"}, {-1.0f, "00:00"}}) {
        rules->heatTimeRemaining = remaining;
        RunFrames();
        EXPECT_EQ(Label("Clock"), shown) << remaining;
        EXPECT_EQ(hud->touchHints->IsActiveSelf(), remaining > 0) << remaining;
    }
    rules->timeLock = true;
    RunFrames();
    EXPECT_EQ(Label("Clock"), "--:--");
}

TEST_F(HudTest, ALockedScoreShowsADashAtOnceAndRollsBackWhenUnlocked) {
    rules->score = 42;
    rules->SetScoreLock(true);
    // Read without running a frame in between: the dash must not wait for the counter's rolling.
    EXPECT_EQ(hud->scoreCounter->text->text, "-");
    rules->SetScoreLock(false);
    RunSeconds(3);
    EXPECT_EQ(hud->scoreCounter->text->text, "42");
}

TEST_F(HudTest, TheMultiplierShowsOneWithoutAChain) {
    hud->SetMultiplier(1, 0);
    EXPECT_EQ(Label("MultiplierText"), "<size=80%><voffset=0.15em>x</voffset></size>1");
    EXPECT_FALSE(hud->multiplierFill->Object().IsActiveSelf());
    // The second value is the share of the chain's time already gone, so 0.25 leaves the ring
    // three quarters full. The ring follows at once, while the number waits.
    hud->SetMultiplier(2, 0.25f);
    EXPECT_EQ(Label("MultiplierText"), "<size=80%><voffset=0.15em>x</voffset></size>1")
        << "it changes only once a chain text has arrived";
    EXPECT_FLOAT_EQ(hud->multiplierFill->fillAmount, 0.75f);
}

TEST_F(HudTest, TwoTextsAtTheSurferAtOnceStandOneBelowTheOtherAndGoInTime) {
    hud->ShowTextNearSurfer("CHAIN! +0.5x", true);
    hud->ShowTextNearSurfer("Monotony \n Penalty \n -25%", false);
    hud->ShowTextNearSurfer("Monotony \n Penalty \n -50%", false);
    RunSeconds(0.1f);  // Placed, and the chain text not yet on its way to the multiplier.
    const auto& texts = hud->worldTextContainer->Children();
    ASSERT_EQ(texts.size(), 3u);
    for (size_t i = 0; i < texts.size(); ++i) {
        // Compares each pair once. Two texts are apart when one begins at or above the other's
        // upper edge, with a small allowance for rounding in the summed positions.
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Rect a = texts[i]->GetComponent<RectTransform>()->CanvasRect();
            const Rect b = texts[j]->GetComponent<RectTransform>()->CanvasRect();
            constexpr float kSums = 0.01f;
            EXPECT_TRUE(a.y >= b.Max().y - kSums || b.y >= a.Max().y - kSums)
                << "texts " << i << " and " << j << " overlap";
        }
    }
    RunSeconds(2);
    // The container has to be empty again, or texts would pile up over a heat.
    EXPECT_TRUE(hud->worldTextContainer->Children().empty());
}

TEST_F(HudTest, TheHeatBannerShowsHeatsOneToThreeAndHidesAgain) {
    // One more than a stage has heats; the banner must stop at 3.
    HeatCounter::SetHeat(4);
    EXPECT_EQ(Label("HeatBanner"), "Heat 3");
    EXPECT_TRUE(Scenes::FindObject("HeatBanner")->GetComponent<TextLabel>()->IsEnabled());
    RunSeconds(1.5f);
    EXPECT_FALSE(Scenes::FindObject("HeatBanner")->GetComponent<TextLabel>()->IsEnabled());
}

TEST_F(HudTest, ObjectivesShowOnlyInACareerAndStayWhilePaused) {
    ObjectivesUI& objectives = *hud->objectivesUI;
    // The mode is checked when the objectives are asked for, so it is set before each attempt.
    GameManager::Instance()->gameMode = GameMode::QUICK_SURF;
    objectives.ShowObjectives(4);
    EXPECT_EQ(objectives.canvas->alpha, 0);

    GameManager::Instance()->gameMode = GameMode::CAREER;
    hud->PauseBtnPressed();
    // Longer than the 4.5 seconds after which the objectives are gone at the end of this test, so
    // here the pause alone keeps them up.
    RunSeconds(5);
    EXPECT_EQ(objectives.canvas->alpha, 1);
    hud->ResumeBtnPressed();
    EXPECT_EQ(objectives.canvas->alpha, 0);

    // Marks the second objective as met in this run. The update must bring the panel back and give
    // that star the second sprite.
    GameManager::Instance()->GetCurrentLevelState()->levelStarsTemp[1] = true;
    objectives.UpdateObjectives(false);
    EXPECT_EQ(objectives.canvas->alpha, 1);
    EXPECT_EQ(objectives.objectiveStars[1]->sprite, objectives.starSprites[1]);
    RunSeconds(4.5f);
    EXPECT_EQ(objectives.canvas->alpha, 0);
}

TEST_F(HudTest, TheSteeringHintHidesWhileAFingerIsDown) {
    const Ref<SceneObject> hint = Scenes::FindObject("SteerHint");
    ASSERT_TRUE(hint);
    Input::PressFinger(1, {900, 360});
    RunFrames();
    EXPECT_FALSE(hint->IsActiveSelf());
    Input::ReleaseFinger(1);
    // Pressing takes effect within one frame, while the hint is given two to come back.
    RunFrames(2);
    EXPECT_TRUE(hint->IsActiveSelf());
}

// A finger that lands on anything but a button must still steer, or it is never tracked.
TEST_F(HudTest, OnlyButtonsAndPanelsCatchAFinger) {
    // Puts up a pop-up and, with the career mode set, the objectives, so that these two are really
    // on screen when they are touched.
    rules->AddScore(Score::Snap, 1);
    GameManager::Instance()->gameMode = GameMode::CAREER;
    hud->objectivesUI->ShowObjectives(10);
    RunFrames();
    // The jump button and the trick wheel belong here too: a finger on them has to stay tracked,
    // as it goes on to choose the trick.
    for (const char* name : {"SteerHint", "JumpButton", "TrickAbove", "ScorePlate", "ClockPlate", "PopScore", "Objectives",
                             "SpotBanner", "HeatBanner", "Fader", "TimingCircle"}) {
        const SceneObject* widget = Scenes::FindObject(name);
        ASSERT_TRUE(widget) << name;
        Input::PressFinger(1, widget->GetComponent<RectTransform>()->ScreenRect().Center());
        RunFrames();
        EXPECT_FALSE(EventSystem::IsPointerOverUI(1)) << name;
        Input::ReleaseFinger(1);
        RunFrames(2);
    }
    // The counter-check: without a widget that does catch the finger, the loop would also pass if
    // IsPointerOverUI returned false for everything.
    Input::PressFinger(1, Scenes::FindObject("PauseButton")->GetComponent<RectTransform>()->ScreenRect().Center());
    RunFrames();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
    Input::ReleaseFinger(1);
}

}  // namespace
}  // namespace driftline

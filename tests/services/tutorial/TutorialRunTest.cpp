/*
 * Tests tutorial steps during a ride, where they can stop time, lock parts of the run and share
 * the screen with the pause menu and the heat's result. StartRun boots to the menus, swaps in a
 * small step tree and then loads the gameplay scene; the tests of shipped lessons skip the swap.
 * After that the pilot advances time while the checks read the run's manager, the overlay's canvas
 * group and the recorded state of the steps. Several tests also make sure that nothing lingers,
 * such as a stopped clock, a lock or a marker.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Scenes.h"
#include "ocean/WaveGenerator.h"
#include "pilot/Commands.h"
#include "run/heats/GameplayManager.h"
#include "run/hud/IngameUIManager.h"
#include "run/spots/SurfSpotData.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/tutorial/TutorialTest.h"
#include "services/tutorial/TutorialTrigger.h"
#include "surfer/body/Surfer.h"
#include "surfer/control/SurfControllerNew.h"

namespace driftline {
namespace {

// Two kinds of lock are mixed on purpose: StartAndStop is released when the step ends, while Begin
// stays on afterwards. The limit of 3 s is what ends the step, as the pause keeps its Time
// condition from being met.
constexpr const char* kLockingPause = R"(
  {"name": "Stop", "TutorialEvent": {"type": "InGame", "pauseGame": true, "timeLock": "StartAndStop",
    "scoreLock": "StartAndStop", "jumpLock": "StartAndStop", "showtimeLock": "Begin", "tutorialTimeout": 3,
    "displayText": true, "texts": ["Hold on."], "endConditions": [{"type": "Time", "time": 1}]}})";

class TutorialRunTest : public TutorialTest {
protected:
    // The tree must be in place before the gameplay scene loads, so that the run starts with these
    // steps and not with the shipped ones.
    void StartRun(const std::string& steps) {
        BootToMenus(*pilot);
        UseTree(steps);
        pilot->LoadScene("GameplayScene");
    }
    // Looks the manager up at each call, so no reference is carried over a scene load. It is
    // dereferenced at once and may be used only while a run is loaded.
    static GameplayManager& Run() { return *Ref(GameplayManager::Instance()); }
};

TEST_F(TutorialRunTest, APausingStepLocksTheRunUntilItsTimeOutThenLetsGoOfAllButWhatItBegan) {
    StartRun(kLockingPause);
    ASSERT_TRUE(AwaitStep("Stop"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Run().timeLock && Run().ScoreLock() && Run().showtimeLock && Run().surfController->JumpLock());
    // Game time stands still, so its end condition never holds: only the real-time limit ends it.
    pilot->RunSeconds(2);
    // Two of the three seconds have passed, so the step must still be up. The wait that follows
    // covers the remainder.
    EXPECT_EQ(Current(), "Stop");
    pilot->RunUntil([] { return IsDone("Stop"); }, "the time-out", 3);
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_FALSE(Run().timeLock || Run().ScoreLock() || Run().surfController->JumpLock());
    // The one lock that was set with Begin outlives the step.
    EXPECT_TRUE(Run().showtimeLock);
}

TEST_F(TutorialRunTest, LeavingTheRunInTheMiddleOfAPauseLeavesNoPause) {
    StartRun(R"({"name": "Wait", "TutorialEvent": {"type": "InGame", "pauseGame": true, "tutorialTimeout": 0,
                 "displayText": true, "texts": ["Tap me."], "endConditions": [{"type": "WaitText"}]}})");
    ASSERT_TRUE(AwaitStep("Wait"));
    EXPECT_EQ(Time::Scale(), 0);
    // The step waits for a tap that never comes, so leaving the scene is what has to restore the
    // time scale, clear the current step and silence the dialog.
    pilot->LoadScene("MenuScene");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(DialogBox::masterDialog()->talking());
}

TEST_F(TutorialRunTest, TheGuideDarkensAndBrightensWithTheRunsPicture) {
    // The condition of 30 s outlasts the whole test, so a change in the overlay's alpha can come
    // from the fade and not from the step ending.
    StartRun(R"({"name": "Talk", "TutorialEvent": {"type": "InGame", "displayText": true, "texts": ["Ride on."],
                 "endConditions": [{"type": "Time", "time": 30}]}})");
    ASSERT_TRUE(AwaitStep("Talk"));
    const CanvasGroup& overlay = *Tutorials().mainUI->GetComponent<CanvasGroup>();
    EXPECT_EQ(overlay.alpha, 1);
    Run().FadeTo(kBlack, 1);
    pilot->RunSeconds(0.5f);
    // Halfway through a fade of one second the alpha should be near 0.5. The wide range from 0.2
    // to 0.8 shows that it changes gradually and does not depend on the exact frame.
    EXPECT_GT(overlay.alpha, 0.2f);
    EXPECT_LT(overlay.alpha, 0.8f);
    pilot->RunSeconds(1);
    EXPECT_EQ(overlay.alpha, 0);
    Run().FadeTo(kClear, 1);
    pilot->RunSeconds(1.5f);
    EXPECT_EQ(overlay.alpha, 1);
    EXPECT_EQ(Current(), "Talk");
}

// The pause menu and the result of a heat are no place for a lesson of the ride: the one that is up waits out of
// sight, and the next waits for the ride to go on.
TEST_F(TutorialRunTest, TheGuideStepsAsideWhileThePauseMenuOrAHeatsResultIsUp) {
    StartRun(R"({"name": "Talk", "TutorialEvent": {"type": "InGame", "displayText": true, "texts": ["Fill it."],
                 "tutorialTimeout": 0, "endConditions": [{"type": "Event", "eventName": "Filled"}]}},
                {"name": "Next", "TutorialEvent": {"type": "InGame", "tutorialTimeout": 0,
                 "triggers": [{"type": "PreviousTutorialDone", "prevEventId": "Talk"}],
                 "endConditions": [{"type": "Time", "time": 30}]}})");
    ASSERT_TRUE(AwaitStep("Talk"));
    const CanvasGroup& overlay = *Tutorials().mainUI->GetComponent<CanvasGroup>();
    Run().ui->PauseBtnPressed();
    pilot->RunFrames(1);
    EXPECT_EQ(overlay.alpha, 0);
    // Hiding the overlay is not enough: if it still blocked raycasts, it would catch the taps
    // meant for the pause menu.
    EXPECT_FALSE(overlay.blocksRaycasts);
    Run().ui->ResumeBtnPressed();
    pilot->RunFrames(1);
    EXPECT_EQ(overlay.alpha, 1);
    EXPECT_TRUE(overlay.blocksRaycasts);

    // Cuts the heat short instead of riding it out. Its end does not follow at once, hence the
    // generous limit below.
    Run().heatTimeRemaining = 0.05f;
    pilot->RunUntil([] { return Run().IsHeatOver(); }, "the heat's end", 15);
    pilot->RunFrames(1);
    EXPECT_EQ(overlay.alpha, 0);
    EXPECT_FALSE(overlay.blocksRaycasts);
    // The step is hidden, not ended, and remains the current one.
    EXPECT_EQ(Current(), "Talk");

    // Ends the hidden step and so meets the trigger of Next. After two seconds there must still be
    // no current step, because none may start while the result is showing.
    AnalyticsManager::RegisterEvent("Filled");
    pilot->RunSeconds(2);
    EXPECT_TRUE(IsDone("Talk"));
    EXPECT_EQ(Current(), "");

    Run().HeatContinueButtonPressed();
    pilot->RunUntil([] { return Current() == "Next"; }, "the next step", 15);
    EXPECT_FALSE(Run().IsHeatOver());
    EXPECT_TRUE(overlay.blocksRaycasts);
}

TEST_F(TutorialRunTest, AMarkerPlacedByAStepRidesAlongTheCrestUntilTheStepEnds) {
    // The three offsets are not used alike. The z offset chooses where along the wave the crest is
    // sampled, and x and y are then added to the crest found there. With the surfer at z = 50, the
    // crest is taken at z = 44 and the marker stands 3 beside it and 1.2 below.
    StartRun(R"({"name": "Look", "TutorialEvent": {"type": "InGame", "endConditions": [{"type": "Time", "time": 2}],
                 "templates": [{"location": "Crest", "objectTemplate": "templates/tutorial/crest_marker",
                                "offset": [3, -1.2, -6]}]}})");
    ASSERT_TRUE(AwaitStep("Look"));
    pilot->RunFrames(2);
    // The Ref turns false once its object has been destroyed, which is how the last check sees
    // that the step took its marker away.
    const Ref<SceneObject> marker = Scenes::FindObject("CrestMarker");
    ASSERT_TRUE(marker);
    // Looks twice, half a second apart, since a marker that was placed once and then left behind
    // would pass the first time.
    for (int look = 0; look < 2; ++look) {
        const Vector3 surfer = Run().surfer->Position();
        const Vector3 crest = Run().water->GetCrest(Vector3(0, 0, surfer.z - 6));
        EXPECT_NEAR(marker->Position().x, crest.x + 3, 1e-3f);
        EXPECT_NEAR(marker->Position().y, crest.y - 1.2f, 1e-3f);
        EXPECT_NEAR(marker->Position().z, crest.z, 1e-3f);
        pilot->RunSeconds(0.5f);
    }
    pilot->RunUntil([] { return IsDone("Look"); }, "the step's end", 3);
    pilot->RunFrames(1);
    EXPECT_FALSE(marker);
}

TEST_F(TutorialRunTest, ARidingLessonWaitsForTheRiderToStandInBalance) {
    StartRun(R"({"name": "Idle", "TutorialEvent": {"type": "InGame", "endConditions": [{"type": "Time", "time": 1}]}})");
    // The trigger is asked directly, so the step in the tree has no part in the result.
    const TutorialTrigger riding{.type = TutorialTrigger::Type::SurfMode, .surferState = "Surfing"};
    Surfer& surfer = *Run().surfer;
    EXPECT_FALSE(riding.ShouldTrigger());
    pilot->RunUntil([&] { return riding.ShouldTrigger(); }, "the rider on his feet", 20);
    surfer.animator->SetBool("LoseBalance", true);
    // No frame runs between setting the flag and asking, so the trigger has to read the animator's
    // balance flag live. Being in the surfing mode is not enough.
    EXPECT_FALSE(riding.ShouldTrigger());
    surfer.animator->SetBool("LoseBalance", false);
    EXPECT_TRUE(riding.ShouldTrigger());
}

// The shipped lessons on a new install, for a rider who never touches the screen.
TEST_F(TutorialRunTest, TheFirstLessonsHoldARiderWhoDoesNothingAheadOfTheCurl) {
    BootToMenus(*pilot);
    pilot->LoadScene("GameplayScene");
    // No input is given at any point, so the lessons must end by themselves within 60 s and the
    // rider must not have fallen even once.
    pilot->RunUntil([] { return IsDone("RideSpeed"); }, "the end of the speed lesson", 60);
    EXPECT_EQ(Run().wipeoutCounter, 0);
    EXPECT_TRUE(IsDone("RideSteer"));
}

// The shipped lessons on a new install, for a rider who falls and answers the coach only when it stops the ride.
TEST_F(TutorialRunTest, ACarelessBeginnerGetsThroughTheFirstStageWithTheLessonsOn) {
    AssetRef<SurfSpotData> spot = Assets::Load<SurfSpotData>("data/spots/snapper_rocks");
    // Shortens the heats to 40 s on the loaded asset. The handle is kept until the end of the
    // test, so the change is not lost with it before the ride.
    spot->heatTime = 40;
    const Report report = Ride(*pilot, {.spot = "Snapper Rocks", .stage = 1, .skill = 0.2f});
    EXPECT_EQ(report.at("heats").As<DataNode::List>()->size(), 3u);
    EXPECT_TRUE(IsStarted("RideWelcome"));
    EXPECT_TRUE(IsStarted("RideSteer"));
    // The lessons stop the ride several times, so the clock must be running normally again and no
    // step may be left open.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Current(), "");
}

// Outside showtime the meter drains faster than a beginner lands moves, so the shipped lesson that asks for it to be
// filled must not wait for ever.
TEST_F(TutorialRunTest, TheShippedLessonToFillTheMeterEndsByItselfWhenTheMeterStaysLow) {
    BootToMenus(*pilot);
    // Marks the earlier groups as done so that their steps do not come before the lesson about the
    // meter.
    for (const char* group : {"FirstRide", "FirstJump", "FirstTube"}) TutorialManager::MarkTutorialGroupAsDone(group);
    pilot->LoadScene("GameplayScene");
    // The surfer is checked for null first, as the condition is asked from the moment the scene
    // has loaded.
    pilot->RunUntil([] { return Run().surfer && Run().surfer->surfMode == SurfMode::Surfing; }, "the ride", 20);
    pilot->RunSeconds(4);
    // Logged by hand, so the lesson starts without the rider having to land a move.
    AnalyticsManager::RegisterEvent("ShowtimeGain");
    ASSERT_TRUE(AwaitStep("ShowtimeBar", 1));
    // Taps until the step changes, so the test does not depend on how many texts the lesson has.
    // The limit is 20 taps at half a second each, about 10 s.
    for (int tap = 0; tap < 20 && Current() == "ShowtimeBar"; ++tap) {
        TapDialog();
        pilot->RunSeconds(0.5f);
    }
    ASSERT_TRUE(AwaitStep("ShowtimeFill", 1));
    // Nothing fills the meter here, so the lesson has to give up by itself within 40 s.
    pilot->RunUntil([] { return IsDone("ShowtimeFill"); }, "the end of the lesson to fill the meter", 40);
}

}  // namespace
}  // namespace driftline

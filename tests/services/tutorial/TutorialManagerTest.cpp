/*
 * Tests how the tutorial manager picks, runs and records steps. A test boots with a step tree,
 * lets time pass or logs analytics events to meet triggers and end conditions, and then asks which
 * step is current, started or done. Groups are followed through scene loads, a relaunch and the
 * reset button, which shows what is kept and what is forgotten. The last test goes through a
 * shipped lesson with real button presses.
 */
#include "services/tutorial/TutorialManager.h"

#include "framework/save/SaveSystem.h"
#include "run/hub/GameManager.h"
#include "services/tutorial/TutorialTest.h"

namespace driftline {
namespace {

// The steps are written as a bare comma-separated list, without enclosing brackets, which is the
// form BootWithTree takes throughout these tests.
constexpr const char* kTwoTimedSteps = R"(
  {"name": "First", "TutorialEvent": {"type": "Menus", "endConditions": [{"type": "Time", "time": 1}]}},
  {"name": "Second", "TutorialEvent": {"type": "Menus", "endConditions": [{"type": "Time", "time": 1}]}})";

using TutorialManagerTest = TutorialTest;

TEST_F(TutorialManagerTest, StartsOneStepAtATimeOnceTheSceneHasSettled) {
    BootWithTree(kTwoTimedSteps);
    // Together with the wait below, this puts the start of the first step between about 3.8 s and
    // 4.3 s after the boot.
    pilot->RunSeconds(3.8f);
    EXPECT_FALSE(IsStarted("First"));
    ASSERT_TRUE(AwaitStep("First", 0.5f));
    EXPECT_TRUE(TutorialManager::isTutorialActive());
    // Both steps could start at once, as neither has a trigger, so this shows that the second
    // waits for the first to end.
    EXPECT_FALSE(IsStarted("Second"));
    ASSERT_TRUE(AwaitStep("Second", 2));
    EXPECT_TRUE(IsDone("First"));
    EXPECT_FALSE(IsDone("Second"));
}

TEST_F(TutorialManagerTest, TriesSubStepsFirstAndDropsThemOnceTheirStepIsDone) {
    BootWithTree(R"(
      {"name": "Parent", "TutorialEvent": {"type": "Menus", "subTutorials": ["Early", "Late"],
                                           "endConditions": [{"type": "Time", "time": 0.5}]}},
      {"name": "Early", "TutorialEvent": {"type": "Menus", "isSubTutorial": true,
                                          "triggers": [{"type": "Event", "eventName": "Go"}],
                                          "endConditions": [{"type": "Time", "time": 0.5}]}},
      {"name": "Late", "TutorialEvent": {"type": "Menus", "isSubTutorial": true,
                                         "triggers": [{"type": "Event", "eventName": "Later"}]}})");
    // With this event logged Early may start, and it has to come before its parent although the
    // parent is listed first and has no trigger.
    AnalyticsManager::RegisterEvent("Go");
    ASSERT_TRUE(AwaitStep("Early"));
    ASSERT_TRUE(AwaitStep("Parent", 2));
    pilot->RunSeconds(1);
    EXPECT_TRUE(IsDone("Parent"));
    // The trigger of Late is met at last, but Parent is done by now, so its remaining sub-step
    // must not start any more.
    AnalyticsManager::RegisterEvent("Later");
    pilot->RunSeconds(1);
    EXPECT_FALSE(IsStarted("Late"));
}

TEST_F(TutorialManagerTest, AGroupIsDoneWholeOrStartsOver) {
    BootWithTree(R"(
      {"name": "Lesson", "TutorialGroup": {}, "children": [
        {"name": "Part1", "TutorialEvent": {"type": "Menus", "endConditions": [{"type": "Time", "time": 0.2}]}},
        {"name": "Part2", "TutorialEvent": {"type": "Menus", "triggers": [{"type": "Event", "eventName": "Never"}]}}]},
      {"name": "Empty", "TutorialGroup": {}})");
    // A group without children counts as done from the start, since it has no step left to finish.
    EXPECT_TRUE(TutorialManager::IsGroupDone("Empty"));
    ASSERT_TRUE(AwaitStep("Part1"));
    // Part1 lasts 0.2 s, and Part2 waits for an event that is never logged, so the group stays
    // half done.
    pilot->RunSeconds(1);
    ASSERT_TRUE(IsDone("Part1"));
    EXPECT_FALSE(TutorialManager::IsGroupDone("Lesson"));

    pilot->LoadScene("MenuScene");
    // Loading a scene forgets the progress of an unfinished group, so the lesson would begin again
    // with its first part.
    EXPECT_FALSE(IsStarted("Part1"));

    TutorialManager::MarkTutorialGroupAsDone("Lesson");
    // Marking a group marks its steps as both started and done, even Part2, which has never run.
    EXPECT_TRUE(IsDone("Part1") && IsStarted("Part2") && IsDone("Part2"));
    EXPECT_TRUE(TutorialManager::IsGroupDone("Lesson"));
    TutorialManager::MarkTutorialGroupAsNotDone("Lesson");
    EXPECT_FALSE(IsStarted("Part1") || IsDone("Part2") || TutorialManager::IsGroupDone("Lesson"));
    // An unknown name is ignored and does not count as done, unlike a known group that is empty.
    TutorialManager::MarkTutorialGroupAsDone("NoSuchGroup");
    EXPECT_FALSE(TutorialManager::IsGroupDone("NoSuchGroup"));
}

// A second ending of a step that is over, as a late reward answer gives, must not end the step after it.
TEST_F(TutorialManagerTest, ALateSecondEndingLeavesTheNextStepAlone) {
    BootWithTree(R"(
      {"name": "A", "TutorialEvent": {"type": "Menus", "endConditions": [{"type": "Event", "eventName": "EndA"}]}},
      {"name": "B", "TutorialEvent": {"type": "Menus", "endConditions": [{"type": "Event", "eventName": "EndB"}]}})");
    ASSERT_TRUE(AwaitStep("A"));
    AnalyticsManager::RegisterEvent("EndA");
    ASSERT_TRUE(AwaitStep("B"));
    // The call names the step it means to end. A is no longer current, so the call must do
    // nothing, and B must neither end nor be marked done.
    TutorialManager::DoneCurrentTutorial("A");
    EXPECT_EQ(Current(), "B");
    EXPECT_FALSE(IsDone("B"));
}

TEST_F(TutorialManagerTest, OutsideARunAPausingStepLeavesTheTimeScaleAlone) {
    BootWithTree(R"({"name": "Pause", "TutorialEvent": {"type": "Menus", "pauseGame": true,
                                                         "endConditions": [{"type": "Time", "time": 0.5}]}})");
    ASSERT_TRUE(AwaitStep("Pause"));
    EXPECT_EQ(Time::Scale(), 1);
    // Set in the middle of the step to a value that differs from 1, so that an ending which puts
    // the scale back would be noticed. At half speed the 0.5 s of game time takes about 1 s.
    Time::SetScale(0.5f);
    pilot->TryUntil([] { return IsDone("Pause"); }, 3);
    EXPECT_TRUE(IsDone("Pause"));
    EXPECT_EQ(Time::Scale(), 0.5f);
    // The time scale is shared state, so it is put back for whatever runs next.
    Time::SetScale(1);
}

TEST_F(TutorialManagerTest, TheCoinGiftEndsItsStepOnlyOnceTheServiceHasPaid) {
    BootWithTree(R"({"name": "Gift", "TutorialEvent": {"type": "Menus", "endOperations": [{"op": "GiveMoney", "money": 300}]}})");
    // Read before the step starts, so that the gift itself is not part of the starting sum.
    const int before = GameManager::GetCoins();
    pilot->RunUntil([] { return IsStarted("Gift"); }, "the gift");
    // The step has no end conditions, yet it is still running here: its end operation has to be
    // finished before it counts as done.
    EXPECT_TRUE(TutorialManager::IsAnyTutorialRunning());
    pilot->RunUntil([] { return IsDone("Gift"); }, "the reward");
    EXPECT_FALSE(TutorialManager::IsAnyTutorialRunning());
    // A lower bound: the tree gives 300, and the check asks for a gain of at least 250.
    EXPECT_GE(GameManager::GetCoins(), before + 250);
}

TEST_F(TutorialManagerTest, FinishedGroupsStayFinishedAfterARestartUntilTheOptionsResetThem) {
    BootToMainMenu(*pilot);
    for (const char* group : {"InitialTutorial", "FirstRide"}) TutorialManager::MarkTutorialGroupAsDone(group);
    SaveSystem::Save(0);
    // Flushed before Relaunch, because the new launch learns of the finished groups from the saved
    // data alone.
    SaveSystem::Flush();
    Relaunch();
    BootToMainMenu(*pilot);
    // Longer than the roughly four seconds before a first step starts, so a group that had wrongly
    // come back would show up as the current step.
    pilot->RunSeconds(6);
    EXPECT_TRUE(TutorialManager::IsGroupDone("InitialTutorial"));
    EXPECT_TRUE(TutorialManager::IsGroupDone("FirstRide"));
    EXPECT_EQ(Current(), "");

    hand->Tap("OptionsButton");
    hand->Tap("TutorialResetButton");
    pilot->RunFrames(2);
    // The reset button clears the lessons of the ride but leaves the very first group done, so a
    // player who resets is not sent through it again.
    EXPECT_TRUE(TutorialManager::IsGroupDone("InitialTutorial"));
    EXPECT_FALSE(TutorialManager::IsGroupDone("FirstRide"));
    EXPECT_FALSE(IsStarted("RideWelcome"));
}

TEST_F(TutorialManagerTest, AWaitingStepEndsOnlyOnALoggingAfterItStarted) {
    BootWithTree(R"({"name": "Wait", "TutorialEvent_WaitEvent": {"type": "Menus", "eventName": "Ping"}})");
    // Logged before the step starts and therefore not counted, even though the entry is still
    // recent when the step begins.
    AnalyticsManager::RegisterEvent("Ping");
    ASSERT_TRUE(AwaitStep("Wait"));
    pilot->RunSeconds(1);
    EXPECT_EQ(Current(), "Wait");
    AnalyticsManager::RegisterEvent("Ping");
    pilot->RunFrames(1);
    // The end does not take effect within the first frame after the event. It must have done so
    // after two more, which makes three frames in all.
    EXPECT_EQ(Current(), "Wait");
    pilot->RunFrames(2);
    EXPECT_TRUE(IsDone("Wait"));
}

// The shipped lesson after the first star: its gift step waits a moment, its next step ends on the press of the
// button it points at, and the one after that starts once the board list shows.
TEST_F(TutorialManagerTest, TheBoardLessonPaysThenFollowsTheButtonsItPointsAt) {
    BootToMainMenu(*pilot);
    // The lesson needs the first group out of the way and one star, so both are arranged here
    // instead of being played for.
    TutorialManager::MarkTutorialGroupAsDone("InitialTutorial");
    PretendStars(1);
    const int before = GameManager::GetCoins();
    ASSERT_TRUE(AwaitStep("LetsBuyStuff1"));
    TapDialog();
    TapDialog();
    ASSERT_TRUE(AwaitStep("LetsBuyStuffGift", 1));
    ASSERT_TRUE(AwaitStep("LetsBuyStuff2"));
    // The gift step ends only when the coins have arrived, so by the time its successor is current
    // the sum must have grown.
    EXPECT_GE(GameManager::GetCoins(), before + 250);

    // Without a press the step must stay. The two seconds rule out that it ends by itself before
    // the button is tapped.
    pilot->RunSeconds(2);
    EXPECT_EQ(Current(), "LetsBuyStuff2");
    hand->Tap("CustomizeButton");
    ASSERT_TRUE(AwaitStep("LetsBuyStuff3"));
    // A press is logged as Button_ followed by the widget's name, which is the event that a step
    // can wait for.
    EXPECT_TRUE(AnalyticsManager::IsEvent("Button_CustomizeButton"));
    hand->Tap("BoardsButton");
    ASSERT_TRUE(AwaitStep("LetsBuyStuff4"));
    EXPECT_TRUE(Hand::FindWidget("BoardsGrid"));
}

}  // namespace
}  // namespace driftline

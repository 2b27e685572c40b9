/*
 * Tests what the player sees of a tutorial step: the speech bubble, the blocker behind it, the
 * overlay with its hole, the drag hint, and the triggers that decide when a step may start. Most
 * tests boot with a small step tree given as JSON or go to the main menu, let the pilot run time
 * forward, and then read the state of the live widgets. Panel, BubbleText and IsBlockerUp look
 * these up afresh at each call, since steps change them as they go.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/scene/Scenes.h"
#include "services/tutorial/TapDisplay.h"
#include "services/tutorial/TutorialButtons.h"
#include "services/tutorial/TutorialHiglightRect.h"
#include "services/tutorial/TutorialTest.h"
#include "services/tutorial/TutorialTrigger.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using TutorialDisplayTest = TutorialTest;

// The name must belong to a descendant of the tutorial manager that has a RectTransform, because
// the result is dereferenced unchecked.
const RectTransform& Panel(std::string_view name) {
    return *Ref(TutorialManager::Instance()->Object().FindDescendant(name)->GetComponent<RectTransform>());
}

// Returns an empty string when there is no dialog or no bubble, so "" stands for nothing on show.
std::string BubbleText() {
    const DialogBox* dialog = DialogBox::masterDialog();
    return dialog && dialog->currentBubble ? dialog->currentBubble->textComponent->text : "";
}

bool IsBlockerUp() {
    return TutorialManager::Instance()->Object().FindDescendant("DialogBlocker")->IsActive();
}

TEST_F(TutorialDisplayTest, EachTextWaitsForATapOnTheBlocker) {
    BootWithTree(R"({"name": "Talk", "TutorialEvent": {"type": "Menus", "displayText": true, "texts": ["One", "Two"],
                                                        "helperImage": "ui/tutorial/guide.svg",
                                                        "endConditions": [{"type": "WaitText"}]}})");
    ASSERT_TRUE(AwaitStep("Talk"));
    pilot->RunSeconds(0.5f);
    EXPECT_EQ(BubbleText(), "One");
    EXPECT_TRUE(IsBlockerUp());
    // One tap moves to the second text and the dialog goes on talking. The WaitText condition is
    // not met until that text has been tapped away too.
    TapDialog();
    EXPECT_EQ(BubbleText(), "Two");
    EXPECT_TRUE(DialogBox::masterDialog()->talking());
    pilot->RunSeconds(0.5f);
    TapDialog();
    // The blocker must be gone two frames after the last tap, so that it does not swallow input.
    // The bubble gets another second to disappear.
    pilot->RunFrames(2);
    EXPECT_FALSE(IsBlockerUp());
    EXPECT_TRUE(IsDone("Talk"));
    pilot->RunSeconds(1);
    EXPECT_EQ(BubbleText(), "");
}

TEST_F(TutorialDisplayTest, AKeptTextOutlivesItsStep) {
    BootWithTree(R"({"name": "Note", "TutorialEvent_JustText": {"type": "Menus", "displayText": true, "texts": ["Stay"],
                                                                 "waitTap": false, "keepText": true}})");
    // With waitTap off the step ends without any tap, and keepText leaves its bubble up. Talking
    // and the blocker must still be over, or the kept text would hold up the player.
    pilot->RunUntil([] { return IsDone("Note"); }, "the note");
    pilot->RunSeconds(1);
    EXPECT_EQ(BubbleText(), "Stay");
    EXPECT_FALSE(DialogBox::masterDialog()->talking());
    EXPECT_FALSE(IsBlockerUp());
}

TEST_F(TutorialDisplayTest, TheOverlayLeavesAHoleOverTheRectangle) {
    BootToMainMenu(*pilot);
    TutorialManager::JustShowRect({100, 200, 300, 50}, false);
    // The rectangle is x, y, width and height, with y counted from the top of a 1280 by 720
    // canvas. The right panel starts at 100 + 300 = 400 and is 1280 - 400 = 880 wide; the bottom
    // one starts at 200 + 50 = 250 and is 720 - 250 = 470 high.
    EXPECT_EQ(Panel("TopRight").anchoredPosition, Vector2(400, 0));
    EXPECT_EQ(Panel("TopRight").sizeDelta, Vector2(880, 200));
    EXPECT_EQ(Panel("Bottom").anchoredPosition, Vector2(100, 250));
    EXPECT_EQ(Panel("Bottom").sizeDelta, Vector2(300, 470));
    EXPECT_EQ(Panel("Middle").sizeDelta, Vector2(300, 50));
    // A hole that touches the left edge leaves a left panel of zero width.
    TutorialManager::JustShowRect({0, 0, 10, 10}, true);
    EXPECT_EQ(Panel("Left").sizeDelta.x, 0);
}

class HighlightTest : public TutorialTest, public testing::WithParamInterface<const char*> {};

// Whatever the screen's shape, the hole lands on the button that the step names.
TEST_P(HighlightTest, TheHoleLiesOnItsButton) {
    // The size has to be set before Relaunch, so that the new launch starts with it.
    options.size = GetParam();
    Relaunch();
    // Nothing in this test logs the event that the end condition names, so the step stays up while
    // its hole is measured.
    BootWithTree(R"({"name": "Show", "TutorialEvent": {"type": "Menus", "autoFocusRect": "Button",
                                                        "buttonName": "CareerButton", "tutorialTimeout": 0,
                                                        "endConditions": [{"type": "Event", "eventName": "Never"}]}})");
    ASSERT_TRUE(AwaitStep("Show"));
    pilot->RunFrames(2);
    const Rect hole = Panel("Middle").ScreenRect();
    const Rect button = Hand::FindWidget("CareerButton")->GetComponent<RectTransform>()->ScreenRect();
    // Corner and size are both compared, to within one pixel, as either could be right while the
    // other is scaled wrongly.
    EXPECT_THAT(hole.Min(), IsNear(button.Min(), 1.0f));
    EXPECT_THAT(hole.Size(), IsNear(button.Size(), 1.0f));
}

// Three different shapes: 16:9, 4:3 and an extra-wide 64:27, so that scaling by width and by
// height are both put to the test.
INSTANTIATE_TEST_SUITE_P(Screens, HighlightTest, testing::Values("1280x720", "1024x768", "2560x1080"));

TEST_F(TutorialDisplayTest, AnInflatedHookGrowsAboutItsCentre) {
    BootToMainMenu(*pilot);
    SceneObject& hook = *Hand::FindWidget("CareerButton");
    auto& highlight = hook.AddComponent<TutorialHiglightRect>();
    const Rect plain = highlight.GetRectScaledToUI(false);
    highlight.inflate = true;
    const Rect grown = highlight.GetRectScaledToUI(false);
    // Inflating adds 5 to the width and 5 to the height in all. With the centre fixed, that is 2.5
    // on each side.
    EXPECT_THAT(grown.Size(), IsNear(plain.Size() + Vector2(5), 1e-3f));
    EXPECT_THAT(grown.Center(), IsNear(plain.Center(), 1e-3f));
    EXPECT_EQ(PointOf(plain, TutorialHiglightRect::Position::BOTTOM_RIGHT), plain.Max());
    // 9 is passed as a position outside the named ones, and the answer falls back to the centre.
    EXPECT_EQ(PointOf(plain, static_cast<TutorialHiglightRect::Position>(9)), plain.Center());
}

TEST_F(TutorialDisplayTest, ADragHintTravelsInGameTimeAndStartsOver) {
    BootToMainMenu(*pilot);
    TapDisplay* hint = TutorialManager::ShowTapOn(Vector3(100, 100, 0), Vector3(300, 100, 0));
    ASSERT_TRUE(hint);
    pilot->RunFrames();
    // The hint is compared with its own start and drag positions rather than with the 100 and 300
    // passed in, so the check does not depend on how those points are converted.
    const Vector2 start = hint->initialPosition;
    pilot->RunSeconds(0.5f);
    const float halfway = hint->rectTransform->anchoredPosition.x;
    EXPECT_GT(halfway, start.x);
    EXPECT_LT(halfway, hint->dragPosition.x);
    // At scale 0 game time stops while the pilot's frames go on. An exact match is right here,
    // because the hint must not move at all.
    Time::SetScale(0);
    pilot->RunSeconds(0.5f);
    EXPECT_EQ(hint->rectTransform->anchoredPosition.x, halfway);
    Time::SetScale(1);
    EXPECT_GT(hint->arrowBody->sizeDelta.y, 1);
}

TEST_F(TutorialDisplayTest, TriggersReadTheLogTheMenusAndTheProgress) {
    BootToMainMenu(*pilot);
    using enum TutorialTrigger::Type;
    // Takes the trigger by value so that the checks can write one in braces on the spot.
    const auto holds = [](TutorialTrigger trigger) { return trigger.ShouldTrigger(); };
    // A leading "!" turns the condition round: this one holds for as long as E is not among the
    // recent events.
    const TutorialTrigger notE{.type = Event, .eventName = "!E"};
    EXPECT_TRUE(holds(notE));
    AnalyticsManager::RegisterEvent("E");
    EXPECT_FALSE(holds(notE));
    // One entry that holds is enough. Here E has been logged, so "!E" fails, and A has not, so
    // neither holds; an empty list never does.
    EXPECT_FALSE(holds({.type = AnyEvent, .events = {"!E", "A"}}));
    EXPECT_TRUE(holds({.type = AnyEvent, .events = {"E", "A"}}));
    EXPECT_FALSE(holds({.type = AnyEvent}));
    // Logged events grow stale. After 5.5 s the entry for E no longer counts, so "!E" holds again.
    pilot->RunSeconds(5.5f);
    EXPECT_TRUE(holds(notE));

    const TutorialTrigger previous{.type = PreviousTutorial, .prevEventId = "P"};
    EXPECT_FALSE(holds(previous));
    AnalyticsManager::TutorialStarted("P");
    // PreviousTutorial is content with a step that has started, whereas PreviousTutorialDone needs
    // it to have ended.
    EXPECT_TRUE(holds(previous));
    EXPECT_FALSE(holds({.type = PreviousTutorialDone, .prevEventId = "P"}));

    // Panel is the trigger type here: the using enum above hides the helper function of that name
    // inside this test.
    EXPECT_TRUE(holds({.type = Panel, .panel = MenuPanel::MAIN_MENU}));
    EXPECT_FALSE(holds({.type = Panel, .panel = MenuPanel::SHOP}));
    EXPECT_TRUE(holds({.type = Stars, .nStars = 0}));
    EXPECT_FALSE(holds({.type = Stars, .nStars = 1}));
    EXPECT_TRUE(holds({.type = Stage, .stageId = 1}));
    SceneObject& marked = SceneObject::Create("Marked", &Scenes::Root());
    marked.AddComponent<TutorialRegisteredObject>();
    pilot->RunFrames(2);
    EXPECT_TRUE(holds({.type = ObjectActive, .objectName = "Marked"}));
    marked.SetActive(false);
    EXPECT_TRUE(holds({.type = ObjectInactive, .objectName = "Marked"}));
    // Outside a run the ride triggers have nothing to read and must answer false, not fail. An
    // object that nobody registered is neither active nor inactive, so ObjectInactive is not
    // simply the opposite of ObjectActive.
    for (const auto type : {SurfMode, Heat, TimeRemaining, SwivelTime, TrickArrowsRange, ObjectActive, ObjectInactive}) {
        EXPECT_FALSE(holds({.type = type, .objectName = "Nothing", .surferState = "LieOnBoard"})) << EnumName(type);
    }
}

}  // namespace
}  // namespace driftline

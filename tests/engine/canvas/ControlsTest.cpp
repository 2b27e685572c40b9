/*
 * Drives a button, a scroll view and an input field with simulated taps, swipes, keys, mouse moves
 * and wheel turns, then checks how they respond. Each test builds its objects from JSON with Show
 * before it looks them up by name. Input given directly through Input is followed by a run of
 * frames before the result is read. The click counter lives in the fixture and is never reset, so
 * later expectations in a test include the earlier clicks.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "support/CanvasTest.h"

namespace driftline {
namespace {

class ControlsTest : public CanvasTest {
protected:
    void CountClicks() {
        Button& button = Get<Button>("Button");
        // The button has to exist already, so this comes after Show.
        button.onClick.Add(&button, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(ControlsTest, AButtonAnswersOnlyATapThatReachesItAndEndsOnIt) {
    Show(R"({"template": "templates/ui/button"}, {"name": "Cover", "active": false, "Image": {}, "CanvasGroup": {}})");
    CountClicks();
    Tap("Button");
    // Presses on the button but lifts in the corner, so the count stays at the 1 that the tap
    // gave.
    Swipe({640, 360}, {10, 10});
    EXPECT_EQ(clicks, 1);

    // Once active, the cover shuts out the keyboard as well as the finger: neither the tap nor Tab
    // and Enter adds a click.
    Named("Cover").SetActive(true);
    EXPECT_FALSE(EventSystem::FindTapPoint(Named("Button")));
    Tap("Button");
    Press(Key::Tab);
    Press(Key::Enter);
    EXPECT_EQ(clicks, 1);

    // The cover stays active but no longer blocks, so Enter brings the count to 2. The tap after
    // it finds the button not interactable and adds nothing.
    Get<CanvasGroup>("Cover").blocksRaycasts = false;
    Press(Key::Tab);
    Press(Key::Enter);
    Get<Button>("Button").interactable = false;
    Tap("Button");
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AFingerIsKnownToBeOverTheInterfaceAsItLands) {
    Show(R"({"template": "templates/ui/button"})");
    Input::PressFinger(1, {640, 360});
    Input::PressFinger(2, {10, 10});
    RunFrames();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(2));
}

TEST_F(ControlsTest, AControlIsHoveredOnlyWhileTheMouseIsOverIt) {
    Show(R"({"template": "templates/ui/button"})");
    const Selectable* button = &Get<Button>("Button");
    const auto hovered = [] { return EventSystem::Current().Hovered(); };
    RunFrames();
    EXPECT_EQ(hovered(), nullptr);
    Input::MovePointer(Box("Button").Center());
    RunFrames();
    EXPECT_EQ(hovered(), button);
    Input::MovePointer({10, 10});
    RunFrames();
    EXPECT_EQ(hovered(), nullptr);
    // The pointer's last position is over the button, yet hiding it in the same frame leaves
    // nothing hovered.
    Input::MovePointer(Box("Button").Center());
    Input::HidePointer();
    RunFrames();
    EXPECT_EQ(hovered(), nullptr);
}

TEST_F(ControlsTest, DraggingAListScrollsItInsteadOfClickingThenGlidesAndSpringsBack) {
    Show(R"({"template": "templates/ui/scroll_view", "RectTransform": {"size": 400},
             "override": {"Content": {"RectTransform": {"size": [0, 2000]}, "children": [
                 {"template": "templates/ui/button", "RectTransform": {"anchor": "Top", "at": [0, -300]}}]}}})");
    CountClicks();
    const auto scrolled = [&] { return Get<RectTransform>("Content").anchoredPosition.y; };
    const Vector2 start = Box("Button").Center();
    // The finger travels 100 and the list ends beyond 380, so gliding did the rest. The button,
    // placed 300 below the top, has then left the view and offers no tap point.
    Swipe(start, start + Vector2(0, 100));
    RunSeconds(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(scrolled(), 380);
    EXPECT_FALSE(EventSystem::FindTapPoint(Named("Button")));

    // A vertical position of 1 is the top, where the offset is 0. Dragging down from there pulls
    // the list past its end, to a negative offset that springs back to 0.
    Get<ScrollRect>("ScrollView").SetNormalizedPosition({0, 1});
    Swipe({640, 500}, {640, 200});
    EXPECT_LT(scrolled(), -20);
    RunSeconds(1.5f);
    EXPECT_NEAR(scrolled(), 0, 0.01f);

    Input::MovePointer({640, 360});
    Input::TurnWheel({0, -1});
    RunSeconds(1);
    EXPECT_NEAR(scrolled(), 96, 0.1f);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersAndHidesAPassword) {
    Show(R"({"template": "templates/ui/field", "InputField": {"characterLimit": 5}})");
    InputField& field = Get<InputField>("Field");
    // Typed before the field is tapped, this text must not turn up in it.
    Input::TypeText("unheard");
    RunFrames();
    Tap("Field");
    // The line break is dropped and the limit counts characters, not bytes: a, é, ß, c and d fit,
    // while e and f are cut.
    Input::TypeText("aé\nßcdef");
    RunFrames();
    EXPECT_EQ(field.text, "aéßcd");
    EXPECT_TRUE(field.caret->IsEnabled());
    EXPECT_NEAR(Box("Caret").x - Box("Text").x, field.label->PreferredSize().x, 0.01f);
    // Two steps left put the caret after ß, which Backspace removes; Home and Delete then take the
    // a, leaving "écd".
    for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Delete}) Press(key);
    EXPECT_EQ(field.text, "écd");

    field.isPassword = true;
    RunFrames();
    EXPECT_EQ(field.label->text, "•••");
    // Hiding a field during editing must also end the text input.
    Named("Field").SetActive(false);
    RunFrames();
    EXPECT_FALSE(Input::IsEditingText());
}

}  // namespace
}  // namespace driftline

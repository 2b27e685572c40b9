/*
 * Checks interface widgets by showing small JSON layouts, or the gallery scene, and working them
 * with simulated taps, swipes and keys. Widgets are looked up by object name, and the tests let
 * frames or seconds pass so that layout and animation can catch up before the state is read.
 * Covered are tabs, buttons, animated labels, opacity, snapping scroll views and keyboard
 * selection.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/ui/ActiveButton.h"
#include "framework/ui/AnimatedCounterLabel.h"
#include "framework/ui/AnimatedGradientLabel.h"
#include "framework/ui/GraphicOpacityExtension.h"
#include "framework/ui/QKSnapScrollView.h"
#include "framework/ui/TabGroup.h"
#include "support/CanvasTest.h"

namespace driftline {
namespace {

using WidgetsTest = CanvasTest;

TEST_F(WidgetsTest, TabsSelectDeselectAndKeepAQueuedSelection) {
    Show(R"({"name": "Tabs", "active": false, "RectTransform": {}, "HorizontalLayoutGroup": {},
             "TabGroup": {"canHaveNoSelection": true, "tabButtons": ["A", "B"]}, "children": [
                {"template": "templates/ui/tab", "name": "A", "with": {"label": "Regular", "index": 0}},
                {"template": "templates/ui/tab", "name": "B", "with": {"label": "Goofy", "index": 1}}]})");
    TabGroup& group = Get<TabGroup>("Tabs");
    // The group is still inactive, so it has to remember this choice and apply it once it is
    // switched on.
    group.SelectTab(1, false);
    Named("Tabs").SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(Get<TabButton>("B").IsSelected());
    Tap("A");
    EXPECT_EQ(group.GetSelectedTabName(), "Regular");
    EXPECT_FALSE(Get<TabButton>("B").IsSelected());
    // A second tap on the selected tab clears it, which canHaveNoSelection allows.
    Tap("A");
    EXPECT_EQ(group.GetSelectedTabName(), "");
}

TEST_F(WidgetsTest, AnActiveButtonLeavesItsLookToItsOwner) {
    Show(R"({"name": "Pick", "Image": {}, "ActiveButton": {"target": ".", "activeColor": "#FF0000"}})");
    ActiveButton& button = Get<ActiveButton>("Pick");
    // The button only reports the click; its look changes because this handler calls SetSelected.
    button.OnSelectionStatusChanged.Add(&button, [](ActiveButton& clicked, bool on) { clicked.SetSelected(on, true); });
    button.isInteractable = false;
    // While not interactable, the button logs the tap but does not become active.
    Tap("Pick");
    EXPECT_TRUE(log.Contains("Clicked: Pick"));
    EXPECT_FALSE(button.isActive);
    button.isInteractable = true;
    Tap("Pick");
    EXPECT_EQ(button.target->color, kRed);
}

TEST_F(WidgetsTest, ACountReplacesTheRunningOneNeverPadsAndTakesAMinusSign) {
    // A yCurve of 1 keeps the vertical offset constant for the whole count, which the test of the
    // rolling position relies on.
    Show(R"({"name": "Score", "TextLabel": {}, "AnimatedCounterLabel": {"simulateMonoSpace": true, "yCurve": 1}})");
    AnimatedCounterLabel& counter = Get<AnimatedCounterLabel>("Score");
    // There is one interval for each digit of the target. The first digit's interval shrinks from
    // 0.2 to 0.0122 as the target grows from 12 to 1234.
    EXPECT_THAT(counter.RestIntervals(0, 12), testing::Pointwise(testing::FloatNear(1e-4f), {0.2f, 0.0f}));
    EXPECT_NEAR(counter.RestIntervals(0, 1234)[0], 0.0122f, 1e-4f);

    std::string finished;
    counter.Animate(0, 50, "{0:00}", {&counter, [&] { finished += "first"; }});
    RunSeconds(0.3f);
    // Starts while the first count is still running. That one is dropped and its callback must not
    // run, so finished ends up as "second" alone.
    counter.Animate(0, -1234, "{0:000000}", {&counter, [&] { finished += "second"; }});
    RunSeconds(0.35f);
    // About half way, the count should be near -1234 / 2 = -617; the margin of 70 allows for frame
    // timing and easing.
    EXPECT_NEAR(std::stoi(counter.text->text), -617, 70);
    const float rolling = counter.text->Characters()[0].position.y;
    RunSeconds(0.5f);
    // The format asks for six digits, yet the result gets no leading zeros.
    EXPECT_EQ(counter.text->text, "-1234");
    // While counting, the first character is shifted by minus upMultiplier; at rest the shift is
    // gone.
    EXPECT_NEAR(rolling - counter.text->Characters()[0].position.y, -counter.upMultiplier, 0.01f);
    EXPECT_EQ(finished, "second");
}

TEST_F(WidgetsTest, APulseStartsAgainAfterItsLabelWasDeactivated) {
    Show(R"({"name": "Chain", "TextLabel": {"text": "x2"}, "AnimatedGradientLabel": {}})");
    AnimatedGradientLabel& pulse = Get<AnimatedGradientLabel>("Chain");
    pulse.Animate();
    // Cuts the pulse off without a call to StopAnimation. The next Animate must not take the old
    // pulse for one that is still running.
    Named("Chain").SetActive(false);
    Named("Chain").SetActive(true);
    pulse.Animate();
    RunFrames(2);
    // Corner colours on a character are the sign that the gradient is being applied; stopping has
    // to remove them again.
    EXPECT_TRUE(pulse.text->Characters()[1].cornerColors);
    pulse.StopAnimation();
    RunFrames(2);
    EXPECT_FALSE(pulse.text->Characters()[1].cornerColors);
}

TEST_F(WidgetsTest, OpacityIsClampedAndReachesEveryGraphicBelow) {
    Show(R"({"name": "Card", "Image": {"color": [1, 0.5, 0, 0.2]}, "children": [
             {"name": "Title", "TextLabel": {"text": "Hi"}}, {"name": "Mark", "SpriteRenderer": {}}]})");
    // 1.5 is clamped to 1. Only the alpha changes, here from 0.2, and red, green and blue stay as
    // they were.
    GraphicOpacityExtension::SetAllChildsOpacity(Get<Image>("Card"), 1.5f);
    EXPECT_EQ(Get<Image>("Card").color, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(GraphicOpacityExtension::GetOpacity(Get<TextLabel>("Title")), 1);
    GraphicOpacityExtension::SetOpacity(Get<SpriteRenderer>("Mark"), -1);
    EXPECT_EQ(Get<SpriteRenderer>("Mark").color.a, 0);
}

TEST_F(WidgetsTest, ASnapViewFollowsTheSelection) {
    Show(R"({"template": "templates/ui/scroll_view", "RectTransform": {"size": [400, 100]},
             "QKSnapScrollView": {"shouldSnap": true},
             "override": {"Content": {"VerticalLayoutGroup": {"padding": 8}, "ContentSizeFitter": {"fitHeight": true},
                 "children": [{"template": "templates/ui/button", "name": "A"}, {"template": "templates/ui/button", "name": "B"},
                              {"template": "templates/ui/button", "name": "C"}]}}})");
    RunSeconds(0.6f);
    QKSnapScrollView& view = Get<QKSnapScrollView>("ScrollView");
    // Nothing lies above A, so without wrapping there is no result; with wrapping, going up from A
    // leads to C.
    EXPECT_EQ(view.FindSelectable(Get<Selectable>("A"), kUp, false), nullptr);
    EXPECT_EQ(view.FindSelectable(Get<Selectable>("A"), -kUp, false), &Get<Selectable>("B"));
    EXPECT_EQ(view.FindSelectable(Get<Selectable>("A"), kUp, true), &Get<Selectable>("C"));

    // Three presses go through A and B to C, and the fourth wraps round to A.
    for (int tab = 0; tab < 3; ++tab) Press(Key::Tab);
    EXPECT_TRUE(view.IsChildSelected());
    // The view scrolls until C's lower edge meets the viewport's.
    EXPECT_NEAR(Box("C").y, Box("Viewport").y, 0.01f);
    Press(Key::Tab);
    // At the top, the layout's padding of 8 stays visible above A.
    EXPECT_NEAR(Box("A").Max().y, Box("Viewport").Max().y - 8, 0.01f);
}

TEST_F(WidgetsTest, TheGalleryAnswersFingers) {
    LoadScene("dev/widgets");
    RunFrames(2);
    // The canvas comes from the loaded scene and not from Show, so the fixture's screen is set by
    // hand.
    screen = Scenes::FindComponent<Canvas>()->Object();
    Tap("Toggle");
    EXPECT_FALSE(Get<Toggle>("Toggle").isOn);
    const Rect track = Box("Slider");
    // The swipe starts at the middle of the track and ends a quarter of the way along it, hence
    // 0.25.
    Swipe(track.Center(), {track.x + track.width / 4, 0});
    EXPECT_NEAR(Get<Slider>("Slider").value, 0.25f, 0.001f);
}

TEST_F(WidgetsTest, TheGalleryKeepsTheKeyboardsChoiceInView) {
    LoadScene("dev/widgets");
    RunSeconds(0.6f);
    screen = Scenes::FindComponent<Canvas>()->Object();
    EXPECT_NE(Scenes::FindComponent<QKUIManager>(), nullptr);
    QKBaseUI& controls = Get<QKBaseUI>("Controls");
    const SceneObject& cells = Named("Content");
    const Selectable* last = cells.Child(cells.ChildCount() - 1).GetComponent<Selectable>();
    bool controlWasSelected = false;
    // The limit of 40 presses makes a broken tab order fail the test instead of looping for ever.
    for (int press = 0; press < 40 && EventSystem::Current().Selected() != last; ++press) {
        Press(Key::Tab);
        // Remembers whether the selection passed through the controls on its way, since by the end
        // it has left them.
        controlWasSelected = controlWasSelected || controls.IsChildSelected();
    }
    ASSERT_EQ(EventSystem::Current().Selected(), last);
    EXPECT_TRUE(controlWasSelected);
    EXPECT_FALSE(controls.IsChildSelected());
    const Rect cell = last->Rectangle().ScreenRect();
    // The last cell must lie wholly inside the viewport, apart from a small rounding margin.
    EXPECT_GE(cell.y, Box("Viewport").y - 0.01f);
    EXPECT_LE(cell.Max().y, Box("Viewport").Max().y + 0.01f);
}

}  // namespace
}  // namespace driftline

/*
 * Shows small widget trees on a canvas and checks where they end up, how text is laid out, how
 * many draw calls result and how tweens end. Tests change a field and let frames run, since layout
 * follows the frame; text can also be asked for its characters directly, which brings it up to
 * date.
 */
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/tween/Tweens.h"
#include "engine/platform/Screen.h"
#include "support/CanvasTest.h"

namespace driftline {
namespace {

TEST_F(CanvasTest, AnchorsAndInsetsFollowTheScreen) {
    Show(R"({"name": "Corner", "RectTransform": {"anchor": "TopRight", "at": [-20, -10], "size": [200, 60]}},
            {"name": "Inset", "RectTransform": {"inset": [10, 20, 30, 40]}})");
    // The screen is 1280 by 720 with y pointing up: 1280 - 20 - 200 = 1060 and 720 - 10 - 60 =
    // 650. Insets go left, top, right, bottom, so the second box starts at y 40.
    EXPECT_EQ(Box("Corner"), (Rect{1060, 650, 200, 60}));
    EXPECT_EQ(Box("Inset"), (Rect{10, 40, 1240, 660}));

    Screen::SetWindowSize({1024, 768});
    RunFrames();
    // The box is scaled by 0.75 on a screen of 960 by 720, not 1024 by 768: its right edge is 945,
    // and the margin of 15 completes 960.
    EXPECT_EQ(Box("Corner"), (Rect{795, 667.5f, 150, 45}));
}

TEST_F(CanvasTest, ABoxGrowsWithItsWrappedTextAndRestsOtherwise) {
    Show(R"({"name": "Box", "RectTransform": {"size": [200, 0]}, "ContentSizeFitter": {"fitHeight": true},
             "VerticalLayoutGroup": {"padding": 10, "spacing": 5, "controlWidth": true, "controlHeight": true},
             "children": [{"name": "Text", "TextLabel": {"text": "Short", "wrap": true, "fontSize": 20}},
                          {"name": "Rule", "RectTransform": {"size": 4}}]})");
    // Padding, one line of text, spacing, rule, padding. A second line adds another 25 below.
    EXPECT_FLOAT_EQ(Box("Box").height, 10 + 25 + 5 + 4 + 10);

    TextLabel& label = Get<TextLabel>("Text");
    label.text = "Long enough to take two lines";
    RunFrames();
    EXPECT_FLOAT_EQ(Box("Box").height, 10 + 50 + 5 + 4 + 10);
    EXPECT_FLOAT_EQ(Box("Rule").y, Box("Box").y + 10);

    const auto work = [&] {
        // Asking for the characters makes the label do any layout still due, so the counts can't
        // miss work put off until later.
        label.Characters();
        return std::pair(Service<CanvasSystem>().LayoutCount(), label.LayoutCount());
    };
    const auto before = work();
    label.color = kRed;
    RunFrames(3);
    EXPECT_EQ(work(), before);
}

TEST_F(CanvasTest, TagsAreReadOnlyWhereAskedForAndNeverFromEscapedText) {
    Show(R"({"name": "Text", "TextLabel": {"text": "<size=50%>a</size><link=\"x\">b</link>", "fontSize": 40}})");
    TextLabel& label = Get<TextLabel>("Text");
    // With rich text off, the tags count as ordinary characters.
    EXPECT_EQ(label.Characters().size(), label.text.size());

    label.richText = true;
    ASSERT_EQ(label.Characters().size(), 2u);
    EXPECT_EQ(label.Characters()[0].size, 20);
    EXPECT_EQ(label.FindLinkAt(label.Rectangle().LocalToScreen(label.Characters()[1].position)), "x");
    EXPECT_FALSE(label.FindLinkAt({10, 10}));

    label.text = EscapeMarkup("<br>\xFF");
    // The four characters of the tag, shown as written, and one replacement character for the byte
    // that isn't valid UTF-8.
    ASSERT_EQ(label.Characters().size(), 5u);
    EXPECT_EQ(label.Characters().back().code, U'\uFFFD');
}

TEST_F(CanvasTest, OverlongTextStaysInsideItsRectangle) {
    Show(R"({"name": "Text", "RectTransform": {"size": [100, 30]}, "TextLabel": {"text": "A name far too long for it"}})");
    const auto characters = Get<TextLabel>("Text").Characters();
    EXPECT_EQ(characters.back().code, U'…');
    // Positions are measured from the middle of the rectangle, so a width of 100 spans -50 to 50.
    EXPECT_GE(characters.front().Left(), -50);
    EXPECT_LE(characters.back().Right(), 50);
}

TEST_F(CanvasTest, WidgetsShareDrawCallsUnlessOneCoversAnother) {
    Show(R"({"template": "templates/ui/button", "RectTransform": {"at": [-300, 0]}},
            {"template": "templates/ui/button", "name": "Second"})");
    const auto calls = [&] {
        DrawList items;
        screen->GetComponent<Canvas>()->Draw(items);
        return items.size();
    };
    EXPECT_EQ(calls(), 2u);
    Get<RectTransform>("Second").anchoredPosition.x = -290;
    // Moved to within 10 units, the buttons overlap. Sharing calls would mix the layers of one
    // with those of the other, so each is drawn on its own.
    EXPECT_EQ(calls(), 4u);
}

TEST_F(CanvasTest, ATweenCompletesOnceAndDiesWithItsOwner) {
    Show(R"({"name": "Kept", "RectTransform": {"size": 10}}, {"name": "Lost", "RectTransform": {"size": 10}})");
    int completions = 0;
    for (const char* name : {"Kept", "Lost"}) {
        Tweens::SizeDelta(Get<RectTransform>(name), {50, 20}, 0.2f)->onComplete = [&] { ++completions; };
    }
    RunSeconds(0.1f);
    // Halfway in time the size has covered three quarters of the way, 10 + 0.75 * 40, as the tween
    // starts fast and slows down.
    EXPECT_NEAR(Box("Kept").width, 40, 4);
    Destroy(Named("Lost"));
    RunSeconds(0.3f);
    EXPECT_EQ(Box("Kept").Size(), Vector2(50, 20));
    // Only the survivor counts: the other tween's owner was destroyed before its time was up, and
    // its callback must not run.
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace driftline

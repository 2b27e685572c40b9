/*
 * Runs tweens over simulated time and checks their values, their completion and what stops them,
 * then checks the order of press and drag events. The fixture shows a box that most tweens here
 * belong to and act on. Delays and callbacks are set on the handle after the tween is made but
 * before time runs, so they hold from its first step.
 */
#include "engine/canvas/controls/PointerEvents.h"
#include "engine/canvas/tween/Tweens.h"
#include "support/CanvasTest.h"

namespace driftline {
namespace {

class TweensTest : public CanvasTest {
protected:
    TweensTest() { Show(R"({"name": "Box", "RectTransform": {"size": 100}, "Image": {}})"); }

    RectTransform& box() { return Get<RectTransform>("Box"); }
};

TEST_F(TweensTest, AFloatWaitsOutItsDelayEndsOnItsTargetAndCompletesOnce) {
    std::vector<float> values;
    int completions = 0;
    TweenHandle tween = Tweens::Float(box(), 10, 20, 0.5f, [&](float value) { values.push_back(value); });
    tween->delay = 0.25f;
    tween->onComplete = [&] { ++completions; };
    // Still within the delay of 0.25 s, so the setter must not have been called even with the
    // starting value.
    RunSeconds(0.2f);
    EXPECT_THAT(values, testing::IsEmpty());
    // Delay and duration end at 0.75 s and this runs to 1.2 s, leaving time for a second
    // completion to show.
    RunSeconds(1);
    ASSERT_THAT(values, testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_FLOAT_EQ(values.back(), 20);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, AKilledTweenOrOneWhoseOwnerIsGoneStopsWithoutCompleting) {
    int completions = 0;
    float last = 0;
    TweenHandle killed = Tweens::Float(box(), 0, 1, 1, [&](float value) { last = value; });
    killed->onComplete = [&] { ++completions; };
    RunSeconds(0.3f);
    killed->Kill();
    // Kill must leave the value where it was: neither jump to the target nor move on.
    const float stopped = last;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(last, stopped);

    SceneObject& doomed = Build(R"({"name": "Doomed"})", screen);
    TweenHandle orphan = Tweens::Float(doomed.AddComponent<RectTransform>(), 0, 1, 1, [&](float value) { last = value; });
    orphan->onComplete = [&] { ++completions; };
    // The owner goes before any time has run. Both tweens share the counter, so 0 at the end
    // covers the killed one as well.
    Destroy(doomed);
    RunSeconds(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweensTest, AResizeAndAPunchBothComeToRestWhereTheyShould) {
    Tweens::SizeDelta(box(), {300, 40}, 0.4f);
    float largest = 0;
    TweenHandle punch = Tweens::PunchScale(box(), Vector3(0.5f), 0.6f, 4, 0.5f);
    // The punch ends at the scale it began with, so its swing can be seen only by noting the peak
    // along the way.
    punch->onUpdate = [&] { largest = std::max(largest, box().Object().LocalScale().x); };
    RunSeconds(1);
    EXPECT_THAT(box().sizeDelta, IsNear(Vector2(300, 40), 1e-4f));
    EXPECT_GT(largest, 1.2f);
    EXPECT_THAT(box().Object().LocalScale(), IsNear(Vector3(1), 1e-4f));
}

TEST_F(TweensTest, PressAndDragEventsReportTheirEnds) {
    Show(R"({"name": "Pad", "RectTransform": {"size": 200}, "Image": {}, "PressEvents": {}, "DragEvents": {}})");
    std::vector<std::string> seen;
    PressEvents& press = Get<PressEvents>("Pad");
    DragEvents& drag = Get<DragEvents>("Pad");
    press.onDown.Add(&press, [&] { seen.push_back("down"); });
    press.onUp.Add(&press, [&] { seen.push_back("up"); });
    drag.onBeginDrag.Add(&drag, [&] { seen.push_back("begin"); });
    drag.onEndDrag.Add(&drag, [&] { seen.push_back("end"); });
    const Vector2 centre = Box("Pad").Center();
    Swipe(centre, centre + Vector2(80, 0));
    // On release the press ends before the drag does, so "up" comes ahead of "end".
    EXPECT_THAT(seen, testing::ElementsAre("down", "begin", "up", "end"));
}

}  // namespace
}  // namespace driftline

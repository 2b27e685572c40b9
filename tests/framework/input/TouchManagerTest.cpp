/*
 * Moves simulated fingers over several frames and checks how the touch manager classifies
 * gestures, gives way to the interface, and finds objects and world positions under a touch. The
 * fixture subscribes to the manager's begin and end events and records them. Stroke performs a
 * whole press, move and release, after which a test compares the records.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "framework/input/QKTouchInputManager.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using testing::ElementsAre;

class TouchManagerTest : public EngineTest {
protected:
    TouchManagerTest() {
        manager.OnTouchBegan.Add(&manager, [this](QKTouch&, TouchType) { ++began; });
        manager.OnTouchEnded.Add(&manager, [this](QKTouch& t, TouchType type) { ended.emplace_back(t.Phase(), type); });
    }

    void Stroke(Vector2 from, Vector2 move, int frames) {
        Input::PressFinger(0, from);
        // Frame 0 holds the finger at the start and the last one puts it at from + move, so it is
        // down for frames + 1 frames. As a divisor, frames must not be zero.
        for (int frame = 0; frame <= frames; ++frame) {
            Input::MoveFinger(0, from + move * (static_cast<float>(frame) / static_cast<float>(frames)));
            RunFrames();
        }
        Input::ReleaseFinger(0);
        RunFrames(2);
    }

    // Member initializers run before the constructor's body, so the manager exists when the
    // handlers are added.
    QKTouchInputManager& manager = SceneObject::Create("Touches").AddComponent<QKTouchInputManager>();
    int began = 0;
    std::vector<std::pair<TouchPhase, TouchType>> ended;
};

TEST_F(TouchManagerTest, TellsGesturesApartByDistanceAndTime) {
    // At 10 pixels, TAP turns into HOLD between 18 and 27 frames. Speed alone does not make a
    // SWIPE: 600 pixels in 33 frames is faster than 200 in 12, yet counts as a DRAG.
    const std::tuple<float, int, TouchType> cases[] = {{10, 18, TouchType::TAP},    {10, 27, TouchType::HOLD},
                                                       {200, 12, TouchType::SWIPE}, {100, 12, TouchType::DRAG},
                                                       {300, 60, TouchType::DRAG},  {600, 33, TouchType::DRAG}};
    for (const auto& [pixels, frames, type] : cases) {
        Stroke({100, 100}, {pixels, 0}, frames);
        // The exchange empties the record, so a case sees just the end of its own stroke.
        EXPECT_THAT(std::exchange(ended, {}), ElementsAre(std::pair(TouchPhase::Ended, type)))
            << pixels << " in " << frames;
        EXPECT_TRUE(manager.touches.empty());
    }
}

TEST_F(TouchManagerTest, TheInterfaceKeepsItsFingersAndALostEndCancels) {
    Build(R"({"Canvas": {}, "RectTransform": {}, "children": [
        {"RectTransform": {"size": [200, 200]}, "Image": {}, "Button": {}}]})");
    RunFrames();
    // This finger goes down on the button and then leaves it, and the manager still must not
    // report it.
    Stroke({640, 360}, {400, 0}, 60);
    EXPECT_EQ(began, 0);

    // The reverse: the stroke begins in the open and is reported, but it is released at (640,
    // 360), on the button, so its end arrives as Canceled.
    Stroke({100, 360}, {540, 0}, 60);
    EXPECT_EQ(began, 1);
    EXPECT_THAT(ended, ElementsAre(std::pair(TouchPhase::Canceled, TouchType::DRAG)));
    RunFrames();
    EXPECT_TRUE(manager.touches.empty());
}

TEST_F(TouchManagerTest, FindsWhatLiesUnderTheFirstFingerAndWhereItMeetsAPlane) {
    const Camera& camera = *Build(R"({"Camera": {}})").GetComponent<Camera>();
    const SceneObject& ball = Build(R"({"position": [0, 0, 5], "Collider": {"radius": 1}})");
    const Vector2 middle = Vector2(Screen::Size()) / 2.0f;
    // The middle of the screen looks straight along the camera's axis, so only z changes.
    EXPECT_THAT(QKTouchInputManager::GetWorldPositionOnPlane({middle, 0}, 10, camera),
                IsNear(Vector3(0, 0, 10), 1e-3f));
    // The ball is already ahead of the camera, but no finger is down yet.
    EXPECT_TRUE(manager.GetObjectsUnderTouch(camera).empty());

    Input::PressFinger(0, middle);
    RunFrames();
    EXPECT_THAT(manager.GetObjectsUnderTouch(camera), ElementsAre(&ball));
    EXPECT_FALSE(manager.IsTap());
    Input::ReleaseFinger(0);
    RunFrames();
    EXPECT_TRUE(manager.IsTap());
}

}  // namespace
}  // namespace driftline

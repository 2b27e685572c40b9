/*
 * Checks that cameras are letterboxed to an enforced aspect ratio while the interface's reference
 * resolution follows the whole window. A single scene is taken through toggling the ratio and
 * resizing the window.
 */
#include "framework/screen/QKCamerasManager.h"

#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using QKCamerasManagerTest = EngineTest;

TEST_F(QKCamerasManagerTest, LetterboxesTheCamerasAndStretchesTheInterfaceToTheDevice) {
    Screen::SetWindowSize({2160, 1080});
    Build(R"({"Camera": {}, "CanvasScaler": {"referenceResolution": [1920, 1080]},
              "QKCamerasManager": {"fullScreenCameraForPixelConversions": ".", "canvasScaler": ".", "ratioToEnforce": 1.5,
                                   "topAreaCameras": [null, "Second"], "canvasForAdjustments": ["."]},
              "children": [{"name": "Second", "Camera": {}}]})");
    RunFrames();
    QKCamerasManager& manager = *QKCamerasManager::Instance();
    // Both expected widths belong to a height of 720: 720 * 2 for the window's shape, and 720 *
    // 1.5 = 1080 once the ratio is enforced.
    EXPECT_EQ(manager.screenWidth, 1440);

    manager.ToggleEnforceAspect();
    manager.CalculateScreenSizes();
    EXPECT_EQ(manager.screenWidth, 1080);
    // The null entry has been dropped, which leaves Second.
    ASSERT_EQ(manager.topAreaCameras.size(), 1u);
    // 1080 * 1.5 is 1620, or 0.75 of 2160. The remaining quarter is split into two margins of
    // 0.125.
    EXPECT_EQ(manager.topAreaCameras[0]->rect, (Rect{0.125f, 0, 0.75f, 1}));
    EXPECT_THAT(manager.canvasScaler->referenceResolution, IsNear(Vector2(2160, 1080), 0.01f));

    Screen::SetWindowSize({1280, 720});
    RunFrames();
    // No explicit call this time: running frames is enough to notice the new size. At 16:9 the
    // width returns to 1920 instead of building on 2160.
    EXPECT_THAT(manager.canvasScaler->referenceResolution, IsNear(Vector2(1920, 1080), 0.01f));
}

}  // namespace
}  // namespace driftline

#include "engine/render/Camera.h"

#include "support/EngineTest.h"

namespace driftline {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConvertsBetweenWorldAndScreenWithinItsViewport) {
    const Camera& camera = *Build(R"({"position": [0, 1, 0], "rotation": [0, 90, 0],
                                      "Camera": {"fieldOfView": 90, "rect": [0.5, 0, 0.5, 1]}})")
                                .GetComponent<Camera>();
    const Vector3 world(10, 6, -5), screen(1140, 540, 10);
    EXPECT_THAT(camera.WorldToScreenPoint(world), IsNear(screen, 0.01f));
    EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(world, 0.01f));
    EXPECT_TRUE(camera.MaySee({{10, 1, 12}, Vector3(8)}, Matrix4(1)));
    EXPECT_FALSE(camera.MaySee({{10, 1, 12}, Vector3(1)}, Matrix4(1)));
    EXPECT_FALSE(camera.MaySee({{-10, 1, 0}, Vector3(8)}, Matrix4(1)));
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedSoWhileItIs) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& side = *Build(R"({"Camera": {}})").GetComponent<Camera>();
    Camera& first = *Build(R"({"tag": "MainCamera", "Camera": {"enabled": false}})").GetComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &first);
    Camera& second = *Build(R"({"tag": "MainCamera", "Camera": {}})").GetComponent<Camera>();
    first.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    side.Object().tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), &side);
}

}  // namespace
}  // namespace driftline

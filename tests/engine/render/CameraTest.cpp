/*
 * Checks how a camera maps points, judges bounds and is chosen as the main one, and how renderers
 * use it to decide what to draw. The last two tests call Collect directly and inspect the draw
 * list, so nothing has to be rendered.
 */
#include "engine/render/Camera.h"

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include "support/EngineTest.h"

namespace driftline {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConvertsBetweenWorldAndScreenWithinItsViewport) {
    const Camera& camera = *Build(R"({"position": [0, 1, 0], "rotation": [0, 90, 0],
                                      "Camera": {"fieldOfView": 90, "rect": [0.5, 0, 0.5, 1]}})")
                                .GetComponent<Camera>();
    // Turned by 90, the camera looks along x, so the point is 10 ahead, 5 to the right and 5 up.
    // At that depth the view is 20 units high over 720 pixels, or 36 pixels a unit. From the
    // viewport's centre at (960, 360), 180 pixels each way give (1140, 540).
    const Vector3 world(10, 6, -5), screen(1140, 540, 10);
    EXPECT_THAT(camera.WorldToScreenPoint(world), IsNear(screen, 0.01f));
    EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(world, 0.01f));
    // The view reaches about 8.9 to the side at this depth. The box's centre is 12 out, so a size
    // of 8 reaches in to 8 and a size of 1 does not.
    EXPECT_TRUE(camera.MaySee({{10, 1, 12}, Vector3(8)}, Matrix4(1)));
    EXPECT_FALSE(camera.MaySee({{10, 1, 12}, Vector3(1)}, Matrix4(1)));
    EXPECT_FALSE(camera.MaySee({{-10, 1, 0}, Vector3(8)}, Matrix4(1)));
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedSoWhileItIs) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& side = *Build(R"({"Camera": {}})").GetComponent<Camera>();
    Camera& first = *Build(R"({"tag": "MainCamera", "Camera": {"enabled": false}})").GetComponent<Camera>();
    // One camera is enabled but has no tag and the other is tagged but disabled, so neither will
    // do.
    EXPECT_EQ(Camera::Main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &first);
    Camera& second = *Build(R"({"tag": "MainCamera", "Camera": {}})").GetComponent<Camera>();
    // Deactivating the object counts as much as disabling the camera itself.
    first.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // No frame runs after the tag changes, so the choice has to follow the tag as it stands.
    side.Object().tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), &side);
}

TEST_F(CameraTest, OfAMeshInSectionsACameraDrawsTheStretchFromTheFirstThatItMaySeeToTheLast) {
    const Camera& camera = *Build(R"({"Camera": {"fieldOfView": 60}})").GetComponent<Camera>();
    SceneObject& wall = Build(R"({"MeshFilter": {}, "MeshRenderer": {"materials": [{"shader": "Standard"}]}})");
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.assign(3, Vector3(0, 0, 10));
    for (int i = 0; i < 5; ++i) mesh->AddTriangle(0, 1, 2);
    mesh->Apply();
    // The bounds of the whole mesh are large enough to be seen, which leaves the decision to the
    // sections.
    mesh->bounds = {{0, 0, 10}, Vector3(100)};
    wall.GetComponent<MeshFilter>()->mesh = mesh;
    const auto drawn = [&](std::vector<float> acrossEach) {
        mesh->sections.clear();
        for (int i = 0; i < std::ssize(acrossEach); ++i) {
            mesh->sections.push_back({{3 * i, 3}, {{acrossEach[i], 0, 10}, Vector3(1)}});
        }
        DrawList items;
        wall.GetComponent<MeshRenderer>()->Collect(camera, items);
        return items.empty() ? std::pair(-1, -1) : std::pair(items[0].firstIndex, items[0].indexCount);
    };
    // Sections 1 and 3 are in view, so one draw runs from index 3 up to 12, which is 9 indices.
    EXPECT_EQ(drawn({-40, 0, 40, 2, -40}), std::pair(3, 9)) << "one unseen section between two seen ones is drawn too";
    EXPECT_EQ(drawn({0, 40}), std::pair(0, 3));
    EXPECT_EQ(drawn({-40, 40}), std::pair(-1, -1));
    EXPECT_EQ(drawn({}), std::pair(0, 15)) << "without sections, the whole mesh";
}

TEST_F(CameraTest, ASkinnedMeshSeenSmallIsDrawnAsItsCoarserStandIn) {
    Camera& camera = *Build(R"({"Camera": {"fieldOfView": 90}})").GetComponent<Camera>();
    SceneObject& surfer = Build("{}");
    auto& skin = surfer.AddComponent<SkinnedMeshRenderer>();
    skin.materials = {std::make_shared<Material>(Shader::Find("Standard"))};
    const auto triangle = [] {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices.assign(3, Vector3(0));
        mesh->AddTriangle(0, 1, 2);
        mesh->bindPoses = {Matrix4(1)};
        mesh->Apply();
        return mesh;
    };
    skin.mesh = triangle();
    skin.mesh->coarser = triangle();
    // Measured as a share of the view's height. The view is twice the distance high, so the
    // sphere, 3.46 across, fills 0.27 of it at 6.5 and 0.23 at 7.5.
    skin.mesh->coarserBelow = 0.25f;
    skin.bones = {&surfer};
    skin.rootBone = &surfer;
    skin.localBounds = {Vector3(0), Vector3(2)};  // A sphere of radius 1.732: a quarter of the view's height at 6.93.
    const auto drawn = [&](float distance) {
        surfer.SetPosition({0, 0, distance});
        DrawList items;
        skin.Collect(camera, items);
        return items.empty() ? nullptr : items[0].mesh;
    };
    EXPECT_EQ(drawn(6.5f), skin.mesh.get());
    EXPECT_EQ(drawn(7.5f), skin.mesh->coarser.get());
    EXPECT_EQ(drawn(0.5f), skin.mesh.get()) << "from inside it";
    skin.rootBone = nullptr;
    EXPECT_EQ(drawn(100), skin.mesh.get()) << "without a root bone it has no bounds to measure";
}

}  // namespace
}  // namespace driftline

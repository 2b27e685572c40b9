/*
 * Runs the water effects one at a time and then together in a scene, checking the meshes, decals
 * and particles they leave. Many of them rewrite their geometry in place, so the tests compare
 * vertex and index counts, or whole arrays, with what a fresh build would give. Lifetimes are
 * tested by running past them and seeing whether parts are emptied, switched off, reused or
 * destroyed.
 */
#include <chrono>
#include <future>
#include <thread>

#include "engine/core/Worker.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshFilter.h"
#include "ocean/water_fx/FoamCylinder.h"
#include "ocean/water_fx/FoamFan.h"
#include "ocean/water_fx/Wake.h"
#include "ocean/water_fx/WakeTrail.h"
#include "ocean/water_fx/WaterRipple.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using WaterEffectsTest = EngineTest;

TEST_F(WaterEffectsTest, TrailMovesItsNewestPointUntilItIsFarEnoughAndThenFadesAway) {
    auto& trail = *Build(R"({"WakeTrail": {"duration": 1, "scaleX": 2, "scaleY": 0}})").GetComponent<WakeTrail>();
    // Three spawns leave two points, because a step of 0.1 is too short to earn a point of its
    // own.
    for (const float z : {0.0f, 0.1f, 0.4f}) trail.Spawn({0, 0, z}, {}, 1);
    EXPECT_EQ(trail.wakePoints.size(), 2u);
    trail.Spawn({0, 0, 0.5f}, {}, 1);
    trail.UpdateMesh();
    // Four vertices make a ring, so this is three rings. The indices fit 24 for each gap between
    // rings and 12 more: 2 * 24 + 12 = 60, and 84 with a fourth ring.
    ASSERT_EQ(trail.mesh->vertices.size(), 12u);
    EXPECT_EQ(trail.mesh->triangles.size(), 60u);
    // The newest ring comes first: vertex 0 lies at z 0.5 and vertex 4, which opens the next ring,
    // at 0.4.
    EXPECT_THAT(trail.mesh->vertices[0], IsNear(Vector3(0.5f, 0, 0.5f), 1e-5f));
    EXPECT_THAT(trail.mesh->vertices[4], IsNear(Vector3(2, 0, 0.4f), 1e-5f));
    // Kept while the rings stay as many, the triangles follow a ring more.
    trail.Spawn({0, 0, 2}, {}, 1);
    trail.UpdateMesh();
    ASSERT_EQ(trail.mesh->vertices.size(), 16u);
    EXPECT_EQ(trail.mesh->triangles.size(), 84u);
    // Index 15 is the last of the 16 vertices, so the new ring is joined in and nothing points
    // past the end.
    EXPECT_EQ(*std::ranges::max_element(trail.mesh->triangles), 15u);
    // The frames that run here must empty the mesh by themselves, since the duration of 1 has
    // passed and UpdateMesh is not called again.
    RunSeconds(1.2f);
    EXPECT_TRUE(trail.mesh->vertices.empty());
}

TEST_F(WaterEffectsTest, PipeWakeFadesItsDecalsAndReusesThem) {
    auto& wake = *Build(R"({"template": "templates/fx/pipe_wake"})").GetComponent<Wake>();
    for (const float z : {0.0f, 0.1f, 5.0f}) wake.Spawn({0, 0, z}, {}, 1);
    ASSERT_EQ(wake.wake.size(), 2u);
    // Half the duration should leave half the alpha. The whole duration that follows then takes
    // both decals past their end.
    RunSeconds(wake.duration / 2);
    EXPECT_NEAR(wake.wake[0].projector->SharedMaterial()->GetColor("_TintColor").a, 0.5f, 0.06f);
    RunSeconds(wake.duration);
    wake.Spawn({0, 0, 9}, {}, 1);
    // The list does not grow: the new spawn takes over the first faded decal and the other stays
    // switched off.
    ASSERT_EQ(wake.wake.size(), 2u);
    EXPECT_TRUE(wake.wake[0].elem->IsActive());
    EXPECT_FALSE(wake.wake[1].elem->IsActive());
}

TEST_F(WaterEffectsTest, FanWaitsForAVelocityAndRecyclesItsGroup) {
    SceneObject& object = Build(R"({"FoamFan": {"inheritVelocity": true, "computeVelocity": false, "minTime": 0,
                                                "particleKillTime": 0.5}})");
    FoamFan& fan = *object.GetComponent<FoamFan>();
    // The second spell shows that switching the spray off forgets the velocity, and that the old
    // group can serve again.
    for (int spell = 0; spell < 2; ++spell) {
        fan.SetEnableSpray(true);
        RunSeconds(0.1f);
        // The fan inherits its velocity but may not compute one, so it has nothing to throw with
        // until SetVelocity is called.
        EXPECT_TRUE(fan.foamGroups.empty());
        fan.SetVelocity({3, 0, 0});
        RunSeconds(0.1f);
        ASSERT_EQ(fan.foamGroups.size(), 1u);
        const FoamFan::FoamGroup& group = fan.foamGroups[0];
        // The given 3 along x is added to the fan's own speed of 1 along z.
        EXPECT_THAT(group.foamParticles[0].velocity, IsNear(Vector3(3, 0, 1), 1e-5f));
        // Neighbouring strands are joined by 18 indices, or six triangles, so n strands have n - 1
        // such joints.
        EXPECT_EQ(group.mesh->triangles.size(), (group.foamParticles.size() - 1) * 18);
        fan.SetEnableSpray(false);
        // Longer than the particles' 0.5 s, so the group has died out before the next spell or the
        // count of children.
        RunSeconds(0.6f);
    }
    EXPECT_EQ(object.ChildCount(), 1);
}

// Strands are joined anew from the last frame's triangles, as the fan throws new ones and loses its oldest.
TEST_F(WaterEffectsTest, FanStrandsStayJoinedAsTheyComeAndGo) {
    SceneObject& object = Build(R"({"FoamFan": {"minTime": 0, "particleKillTime": 0.3, "subDivisions": 3}})");
    FoamFan& fan = *object.GetComponent<FoamFan>();
    // Builds the expected indices from the vertex count alone, with three vertices to a strand.
    // Six vertices, or two strands, give 0 1 4, 0 4 3, 1 2 5 and 1 5 4. The bound is written as
    // here + 3 so that a count below 3 cannot wrap around.
    const auto joinedAfresh = [](std::size_t vertices) {
        std::vector<Mesh::Index> triangles;
        for (std::size_t here = 0; here + 3 < vertices; ++here) {
            if (here % 3 == 2) continue;  // The last vertex of a strand starts no triangle.
            for (const std::size_t corner : {here, here + 1, here + 4, here, here + 4, here + 3}) {
                triangles.push_back(static_cast<Mesh::Index>(corner));
            }
        }
        return triangles;
    };
    int checked = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Forty frames of spray are followed by twenty without, so strands are both added and lost
        // under the same check.
        fan.SetEnableSpray(frame < 40);
        RunFrames();
        for (const FoamFan::FoamGroup& group : fan.foamGroups) {
            ASSERT_EQ(group.mesh->triangles, joinedAfresh(group.mesh->vertices.size())) << frame;
            // Empty or very short groups match trivially, so only those with more than two strands
            // are counted, and the test needs over 30 of them.
            checked += group.foamParticles.size() > 2;
        }
    }
    EXPECT_GT(checked, 30);
}

// In slow motion some frames hold no step: the strands are drawn where the last step left them.
TEST_F(WaterEffectsTest, FanStrandsAreDrawnAsTheLastStepLeftThem) {
    FoamFan& fan = *Build(R"({"FoamFan": {"minTime": 0, "particleKillTime": 2}})").GetComponent<FoamFan>();
    RunSeconds(0.2f);
    Time::SetScale(0.5f);
    int stepless = 0;
    for (int frame = 0; frame < 8; ++frame) {
        const FoamFan::FoamGroup& group = fan.foamGroups.at(0);
        // The group is a reference and changes with the frame, so the strand count and the
        // vertices are copied before it runs.
        const std::size_t thrown = group.foamParticles.size();
        const std::vector<Vector3> drawn = group.mesh->vertices;
        RunFrames();
        // A new strand is the sign that the frame held a step. Such frames are passed over, and
        // the count at the end makes sure that enough others remained.
        if (group.foamParticles.size() > thrown) continue;
        EXPECT_EQ(group.mesh->vertices, drawn) << frame;
        ++stepless;
    }
    EXPECT_GT(stepless, 2);
}

TEST_F(WaterEffectsTest, TubeSegmentsShareRingsAndFaceOutward) {
    SceneObject& object = Build(R"({"MeshFilter": {}, "FoamCylinder": {"referenceSpace": "AbsolutePoint",
        "points": [{"position": [0, 0, 0]}, {"position": [0, 0, 2]}, {"position": [0, 0, 4]}]}})");
    object.GetComponent<FoamCylinder>()->GenerateGeometry();
    // A copy, so that recalculating normals leaves the component's mesh alone and the old
    // triangles survive the rebuild they are compared with.
    Mesh mesh = *object.GetComponent<MeshFilter>()->mesh;
    // Three rings of 8 and a centre for each end make 26. Two gaps of 16 triangles and two ends of
    // 8 make 48.
    ASSERT_EQ(mesh.vertices.size(), 26u);
    EXPECT_EQ(mesh.triangles.size(), 48u * 3);
    mesh.RecalculateNormals();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // The tube is centred on (0, 0, 2), so a normal that faces outward has a positive product
        // with the direction from there to its vertex.
        EXPECT_GT(Dot(mesh.normals[i], mesh.vertices[i] - Vector3(0, 0, 2)), 0) << i;
    }

    // Rebuilt every frame: the triangles follow a change of layout, and stay when only the points move.
    auto& tube = *object.GetComponent<FoamCylinder>();
    tube.points[2].position = {1, 0, 4};
    tube.GenerateGeometry();
    const Mesh& moved = *object.GetComponent<MeshFilter>()->mesh;
    EXPECT_EQ(moved.triangles, mesh.triangles);
    // Rebuilt in place, it is the tube that a fresh one makes of the same points.
    SceneObject& fresh = Build(R"({"MeshFilter": {}, "FoamCylinder": {"referenceSpace": "AbsolutePoint",
        "points": [{"position": [0, 0, 0]}, {"position": [0, 0, 2]}, {"position": [1, 0, 4]}]}})");
    fresh.GetComponent<FoamCylinder>()->GenerateGeometry();
    const Mesh& made = *fresh.GetComponent<MeshFilter>()->mesh;
    // Compared exactly, without tolerance: anything left over from the earlier shape would show as
    // a difference.
    EXPECT_EQ(moved.vertices, made.vertices);
    EXPECT_EQ(moved.normals, made.normals);
    EXPECT_EQ(moved.uv0, made.uv0);
    EXPECT_EQ(moved.colors, made.colors);
    tube.radialDivisions = 6;
    tube.GenerateGeometry();
    const Mesh& fewer = *object.GetComponent<MeshFilter>()->mesh;
    // Six divisions give 3 * 6 + 2 = 20 vertices and 2 * 12 + 2 * 6 = 36 triangles, so the old,
    // longer arrays must shrink.
    EXPECT_EQ(fewer.vertices.size(), 20u);
    EXPECT_EQ(fewer.triangles.size(), 36u * 3);
    EXPECT_EQ(*std::ranges::max_element(fewer.triangles), 19u);
    SceneObject& fresher = Build(R"({"MeshFilter": {}, "FoamCylinder": {"referenceSpace": "AbsolutePoint",
        "radialDivisions": 6,
        "points": [{"position": [0, 0, 0]}, {"position": [0, 0, 2]}, {"position": [1, 0, 4]}]}})");
    fresher.GetComponent<FoamCylinder>()->GenerateGeometry();
    EXPECT_EQ(fewer.uv0, fresher.GetComponent<MeshFilter>()->mesh->uv0);
}

TEST_F(WaterEffectsTest, TubeBuiltOnAWorkerIsFinishedByTheLateStep) {
    const char* tube = R"({"MeshFilter": {}, "FoamCylinder": {"referenceSpace": "AbsolutePoint",
        "points": [{"position": [0, 0, 0]}, {"position": [0, 0, 2]}, {"position": [1, 0, 4]}]}})";
    SceneObject& here = Build(tube);
    here.GetComponent<FoamCylinder>()->GenerateGeometry();
    SceneObject& there = Build(tube);

    // The worker is held up past the frame's start, so that only the late step's wait can see the tube built.
    Worker worker;
    std::promise<void> release;
    // share() makes the future copyable, and with it the lambda that captures it.
    worker.Run([held = release.get_future().share()] { held.wait(); });
    there.GetComponent<FoamCylinder>()->GenerateGeometryOn(worker);
    // The release has to come from another thread, because this one is about to wait inside
    // RunFrames for work queued behind the blocked task. Declared after the promise, the thread is
    // joined before the promise is destroyed.
    std::jthread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release.set_value();
    });
    RunFrames();
    const Mesh& built = *there.GetComponent<MeshFilter>()->mesh;
    const Mesh& made = *here.GetComponent<MeshFilter>()->mesh;
    EXPECT_EQ(built.vertices, made.vertices);
    EXPECT_EQ(built.triangles, made.triangles);
    EXPECT_EQ(built.bounds.center, made.bounds.center);
}

TEST_F(WaterEffectsTest, RippleTimerThatLandsOnZeroThrowsOneRing) {
    auto& ripple = *Build(R"({"template": "templates/fx/ripple", "WaterRipple": {"nElements": [4, 5]}})")
                        .GetComponent<WaterRipple>();
    // The effect destroys itself when it is done, so the plain reference above may not be used at
    // the end; this one can be asked.
    const Ref<WaterRipple> watched = ripple;
    Time::SetScale(0);
    RunFrames(5);
    // One ring has 4 elements here. With the clock stopped the timer does not move on, and a ring
    // thrown again in each frame would show as a larger count.
    EXPECT_EQ(ripple.rippleElements.size(), 4u);
    Time::SetScale(1);
    RunSeconds(2);
    EXPECT_FALSE(watched);
}

TEST_F(WaterEffectsTest, TheEffectsSceneRunsEveryEffectAndHarness) {
    LoadScene("dev/water_effects");
    RunFrames();
    const auto find = [](std::string_view name) {
        SceneObject* found = Scenes::FindObject(name);
        // An EXPECT, since a fatal assertion cannot return from a lambda that yields a value. The
        // root stands in for a missing object, so the result is never null.
        EXPECT_NE(found, nullptr) << name;
        return found ? found : &Scenes::Root();
    };
    // Start values are copied before time runs, to be compared with where things are 2.2 s later.
    const Vector3 carverStart = find("Carver")->Position();
    const float gridStart = find("Grid")->GetComponent<MeshFilter>()->mesh->vertices[1].x;
    const Ref<SceneObject> splash = find("Splash");
    RunSeconds(1);
    EXPECT_GT(splash->LocalScale().x, 1);
    RunSeconds(1.2f);
    EXPECT_FALSE(splash);

    const SceneObject& fan = *find("RailFan");
    EXPECT_GT(Distance(fan.Position(), carverStart), 1);
    ASSERT_GT(fan.ChildCount(), 0);
    EXPECT_THAT(fan.Child(0).Position(), IsNear(Vector3(0), 1e-5f));  // Its spray mesh is in world space.
    EXPECT_FALSE(find("Ripple")->GetComponent<WaterRipple>()->rippleElements.empty());
    EXPECT_NE(find("Grid")->GetComponent<MeshFilter>()->mesh->vertices[1].x, gridStart);
    EXPECT_FALSE(find("Whitewater")->GetComponent<ParticleSystem>()->Particles().empty());
    EXPECT_GT(find("Decal")->LocalScale().x, 1);
}

}  // namespace
}  // namespace driftline

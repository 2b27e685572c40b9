/*
 * Checks how many particles a system emits, when they die and where on a mesh they start.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, EmitsAtItsRateWithoutTouchingTheGamesRandomNumbers) {
    Random::Seed(5);
    const float expected = Random::Range(0.0f, 1.0f);
    // Seeding again replays the same sequence. Had the system drawn from the game's generator, the
    // draw at the end would differ from the one noted here.
    Random::Seed(5);
    auto& system = *Build(R"({"ParticleSystem": {"emission": {"rateOverTime": 50}, "startLifetime": 2}})")
                        .GetComponent<ParticleSystem>();
    RunSeconds(1);
    EXPECT_NEAR(system.Particles().size(), 50, 2);
    system.emission.enabled = false;
    // Outlasts the lifetime of 2 s, so even the last particle emitted is gone.
    RunSeconds(2.1f);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_EQ(Random::Range(0.0f, 1.0f), expected);
}

TEST_F(ParticleSystemTest, AMeshEmitsOnlyWhereItsAlphaIs) {
    SceneObject& object = Build(R"({"position": [0, 3, 0], "MeshFilter": {}, "MeshRenderer": {"enabled": false},
                                    "ParticleSystem": {"shape": {"meshRenderer": "."}}})");
    auto& system = *object.GetComponent<ParticleSystem>();
    // The filter has no mesh yet, so there is nowhere to emit from.
    system.Emit(10);
    EXPECT_TRUE(system.Particles().empty());

    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {5, 0, 0}, {5, 0, 1}, {6, 0, 0}};
    // The first triangle is fully transparent and the second opaque. With the object 3 up,
    // particles may start only at x from 5 to 6, y = 3 and z from 0 to 1; one from the clear
    // triangle would have x of at most 1.
    mesh->colors = {kClear, kClear, kClear, kWhite, kWhite, kWhite};
    mesh->triangles = {0, 1, 2, 3, 4, 5};
    object.GetComponent<MeshFilter>()->mesh = mesh;
    system.Emit(40);
    ASSERT_EQ(system.Particles().size(), 40u);
    for (const Particle& particle : system.Particles()) EXPECT_THAT(particle.position, IsNear(Vector3(5, 3, 0), 1.01f));
}

}  // namespace
}  // namespace driftline

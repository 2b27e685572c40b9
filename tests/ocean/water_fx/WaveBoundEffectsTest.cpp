/*
 * Places particles, groups, sprites and wakes against a wave and checks that they follow its
 * crest, its end and its lack of a shape. Expected positions come from the wave's own queries, so
 * the tests hold for whatever shape the template or scene brings.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "ocean/WaveGenerator.h"
#include "ocean/water_fx/BoundParticleSystemWater.h"
#include "ocean/water_fx/WakeTrail.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

class WaveBoundEffectsTest : public EngineTest {
protected:
    // The generator may sit below the template's root, so it is looked for among the children too.
    // A frame runs before the clock is set, and the tests then start with the wave at 0.6.
    WaveGenerator& BuildWave() {
        auto& wave = *Build(R"({"template": "templates/ocean/playable_wave"})").GetComponentInChildren<WaveGenerator>();
        RunFrames();
        wave.SetTime(0.6f);
        return wave;
    }
};

TEST_F(WaveBoundEffectsTest, CrestParticlesAreBornOnTheCrestAtTheGroupsRate) {
    const WaveGenerator& wave = BuildWave();
    SceneObject& group = Build(R"({"ParticleSystem": {"startLifetime": 9}, "BoundParticleSystemWater":
        {"bind": true, "emitFromCrest": true, "currentT": 0.45, "emissionRange": 0.02}})");
    RunSeconds(1);
    const auto& particles = group.GetComponent<ParticleSystem>()->Particles();
    // The lifetime of 9 s outlasts the run, so none has died and the count after one second is the
    // rate of birth.
    EXPECT_NEAR(particles.size(), 20, 1);
    for (const Particle& each : particles) {
        // Each particle is compared with the crest at its own z, as they are spread over a range
        // of wave times and do not share one crest point.
        EXPECT_THAT(each.position, IsNear(wave.GetCrest(wave.GetCurveT(each.position)), 0.05f));
    }
}

TEST_F(WaveBoundEffectsTest, AGroupRescalesToTheGapToItsNextNeighbour) {
    SceneObject& group = Build(R"({"ParticleSystem": {"sizeOverLifetime": {"enabled": true}},
        "BoundParticleSystemWater": {"allowRescale": true, "baseSize": 2, "scaleToNext": 0.5,
                                     "prevParticleSystem": "Before", "nextParticleSystem": "After"},
        "children": [{"name": "Before", "position": [0, 0, 2], "BoundParticleSystemWater": {}},
                     {"name": "After", "position": [0, 0, -12], "BoundParticleSystemWater": {}}]})");
    group.GetComponent<BoundParticleSystemWater>()->ForceRescale();
    // The next neighbour is 12 away, and 12 * 0.5 gives the radius of 6; the previous one, 2 away,
    // would have given 1. The size of 3 fits that radius divided by the baseSize of 2.
    EXPECT_EQ(group.GetComponent<ParticleSystem>()->shape.radius, 6);
    EXPECT_EQ(group.GetComponent<ParticleSystem>()->sizeOverLifetime.constantMax, 3);
}

TEST_F(WaveBoundEffectsTest, ThePerturbationDarkensNearTheEndOfTheWave) {
    // The returned wave is not needed: the carrier names none in its description and has to find
    // it in the scene.
    BuildWave();
    SceneObject& carrier = Build(R"({"position": [0, 0, 48.1], "children": [{"name": "Mark", "SpriteRenderer": {}}],
                                     "DynamicFoamPerturbation": {"perturbationSprite": "Mark", "fadeEdge": true}})");
    RunFrames();
    EXPECT_NEAR(carrier.Child(0).LocalPosition().x, 0.925f * 5, 1e-3f);
    EXPECT_NEAR(carrier.GetComponentInChildren<SpriteRenderer>()->color.r, 0.5f, 1e-3f);
}

TEST_F(WaveBoundEffectsTest, AWaveWithNoShapeMovesNoSpriteAndStretchesNoWake) {
    SceneObject& object = Build(R"({"WaveGenerator": {}, "WakeTrail": {"wave": ".", "useRealDepth": true},
        "children": [{"name": "Mark", "position": [1, 2, 3], "SpriteRenderer": {},
                      "DynamicFoamPerturbation": {"perturbationSprite": "."}}]})");
    auto& trail = *object.GetComponent<WakeTrail>();
    trail.Spawn({0, 0, 0}, {}, 1);
    // The trail asks for real depth but the wave has no shape to measure, so it must fall back to
    // no offset and its own plain factor.
    EXPECT_EQ(trail.wakePoints[0].leftOffsetY, 0);
    EXPECT_EQ(trail.wakePoints[0].leftUnderwater, trail.undewaterFactor);
    // The perturbation is the last component of the child. Its start and frame steps are called by
    // hand, so only they could have moved the sprite.
    Component& perturbation = *object.Child(0).Components().back();
    perturbation.OnStart();
    perturbation.OnFrame();
    EXPECT_EQ(object.Child(0).LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(WaveBoundEffectsTest, AShapesCrestGroupsTakeThePlaceOfItsEmittersAndHoldToTheCrest) {
    LoadScene("dev/crest_spray");
    RunSeconds(1);
    const WaveGenerator& wave = *Scenes::FindComponent<WaveGenerator>();
    ASSERT_TRUE(wave.foamPS);
    // A shape has either crest groups or generated emitters, so with the groups present the
    // emitters must not be built.
    EXPECT_FALSE(wave.generatedEmitters);
    const auto groups = wave.foamPS->GetComponentsInChildren<BoundParticleSystemWater>();
    ASSERT_EQ(groups.size(), 3u);
    for (const BoundParticleSystemWater* group : groups) {
        // A group that emits from the crest sits right on it. Others are moved by their offset,
        // which scales with the wave in x and y but not along z.
        const Vector3 offset =
            group->emitFromCrest ? Vector3(0) : group->offsetFromCrest * Vector3(wave.pointSize.x, wave.pointSize.y, 1);
        EXPECT_THAT(group->Object().Position(), IsNear(wave.GetCrest(group->currentT) + offset, 1e-3f));
    }

    const BoundParticleSystemWater& lip = *groups[0];
    const auto& spray = lip.GetComponentInChildren<ParticleSystem>()->Particles();
    EXPECT_GT(spray.size(), 30u);
    const Vector3 lift = lip.offsetFromCrest * Vector3(wave.pointSize.x, wave.pointSize.y, 1);
    // The lift is taken off before comparing, and the tolerance is wide because particles drift
    // once they are born.
    EXPECT_THAT(spray.back().position - lift, IsNear(wave.GetCrest(wave.GetCurveT(spray.back().position)), 0.3f));
    // The same rule as in the rescale test: the distance to the next group times scaleToNext gives
    // the radius.
    const float gap = std::abs(groups[2]->Object().Position().z - groups[1]->Object().Position().z);
    EXPECT_NEAR(groups[1]->GetComponent<ParticleSystem>()->shape.radius, gap * groups[1]->scaleToNext, 1e-3f);
}

}  // namespace
}  // namespace driftline

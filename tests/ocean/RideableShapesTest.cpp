/*
 * Holds the wave shapes in the game's data to what riding on them needs. Each test runs once per
 * shape: it builds a WaveGenerator on that shape and samples the surface, or reads the shape's own
 * limits. Together they cover the flat start, the room for the spawn, a face without steps and,
 * where a shape has one, the tube.
 */
#include "engine/assets/Assets.h"
#include "ocean/WaveGenerator.h"
#include "ocean/curves/WaveBezier.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

class RideableShapesTest : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    WaveGenerator& MakeWave() {
        auto& wave = SceneObject::Create("Wave").AddComponent<WaveGenerator>();
        wave.nPoints = {97, 105};
        wave.pointSize = {0.3f, 0.3f, 1};
        wave.timeScaleZ = 0.35f;
        wave.SetWaveFinal(Assets::Load<WaveAnimation>(std::string("data/waves/") + GetParam()));
        return wave;
    }

    // Starts ten below and looks straight up, so that the query comes at the surface from
    // underneath.
    static float FaceHeight(const WaveGenerator& wave, float x, float z) { return wave.GetY({x, -10, z}, kUp); }
};

TEST_P(RideableShapesTest, StartsFlatAndHoldsTheSpawn) {
    WaveAnimation& shape = *MakeWave().WaveFinal();
    // A chain of cubic segments shares its joints, which makes 3n + 1 points.
    EXPECT_EQ(shape.points.size() % 3, 1u);
    for (const Vector3& point : shape.GetCurve(0).p) EXPECT_NEAR(point.y, 0, 1e-4f);
    EXPECT_EQ(shape.GetCurve(0.5f).p.front().y, 0);
    EXPECT_EQ(shape.GetCurve(0.5f).p.back().y, 0);
    EXPECT_GT(shape.sweetSpotEnd - shape.sweetSpotStart, 0.04f);
    EXPECT_TRUE(shape.enableLimitT);
    // The limits have to enclose the sweet spot and the pipe's entry with room to spare, or a
    // surfer could be held back from a place that the shape offers.
    EXPECT_LT(shape.limitsT.x, shape.sweetSpotStart);
    EXPECT_GT(shape.limitsT.y, std::max(shape.sweetSpotEnd, shape.pipeEntryPoint));
}

TEST_P(RideableShapesTest, TheFaceHasNoStepFromTheCrestOutward) {
    const WaveGenerator& wave = MakeWave();
    for (float t = wave.WaveFinal()->limitsT.x; t < wave.WaveFinal()->limitsT.y; t += 0.002f) {
        const Vector3 crest = wave.GetCrest(t);
        for (float x = crest.x + 0.1f; x < crest.x + 15; x += 0.05f) {
            // Neighbouring samples are 0.05 apart and may differ by 0.5, so a slope of ten to one
            // passes but a sudden ledge doesn't.
            ASSERT_NEAR(FaceHeight(wave, x, crest.z), FaceHeight(wave, x + 0.05f, crest.z), 0.5f) << t << ", " << x;
        }
    }
}

TEST_P(RideableShapesTest, TheTubeLineRunsThroughAirUnderTheLip) {
    const WaveGenerator& wave = MakeWave();
    const WaveAnimation& shape = *wave.WaveFinal();
    // A range that ends at 0 or below marks a shape without a tube, for which there is nothing to
    // check.
    if (shape.pipeRange.y <= 0) return;
    EXPECT_GT(shape.pipeEntryPoint, std::max(shape.pipeRange.x, shape.sweetSpotEnd));
    EXPECT_LT(shape.pipeEntryPoint, shape.sweetSpotEnd + 0.01f);
    // One end of the tube's line: the crest at that moment, moved along x by the pipe's distance.
    // The points tested lie on the straight line between two such ends.
    const auto end = [&](float t) { return wave.GetCrest(t) + Vector3(wave.GetPipeDistance(t), 0, 0); };
    for (float progress = 0; progress <= 1; progress += 0.05f) {
        const Vector3 point = Lerp(end(shape.pipeRange.x), end(shape.pipeRange.y), progress);
        const Intersections2d hits = wave.RaycastAll(point, kUp).value();
        // A vertical line under an overhang crosses the surface three times, and one beside it
        // only once. The first two crossings are the floor and the ceiling around the point, so
        // their distance is the headroom.
        ASSERT_EQ(hits.size(), 3u) << progress;
        EXPECT_NEAR(point.y + wave.GetDepth(point, -kUp), hits[0].position.y, 1e-3f) << progress;
        EXPECT_GT(hits[1].tRay - hits[0].tRay, 1.8f) << "headroom at " << progress;
    }
}

// Each name is also the asset's name under data/waves/, so a new shape is covered by adding it
// here.
INSTANTIATE_TEST_SUITE_P(Shipped, RideableShapesTest,
                         testing::Values("mellow", "long_wall", "beach_barrel", "point_break", "heavy_barrel", "slab",
                                         "pool"));

}  // namespace
}  // namespace driftline

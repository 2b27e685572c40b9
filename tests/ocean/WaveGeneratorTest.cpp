/*
 * Checks a wave from its queries to what it draws: the mapping between z and wave time,
 * cross-sections and depth, the GPU and CPU sheets, the emitters, the foam maps and the light
 * through the lip. Tests of a shaped wave start from PlayableWave and then change public fields or
 * the shape. Sheets, emitters and displacement maps are looked at after a frame has run. The shape
 * is an asset that one wave after another can hold, so some tests look at the shape itself to see
 * what a wave adds to it and takes away again.
 */
#include "ocean/WaveGenerator.h"

#include "engine/assets/Assets.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "ocean/curves/WaveBezier.h"
#include "ocean/legacy/WaveProfile.h"
#include "ocean/shape/FoamMap.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

class WaveGeneratorTest : public EngineTest {
protected:
    // Each call makes one more instance of the template and hands out the generator that the
    // static lookup then finds. The instance belongs to the scene, so the reference must not be
    // used once its object is destroyed.
    static WaveGenerator& PlayableWave() {
        Instantiate(*Assets::Load<Template>("templates/ocean/playable_wave"));
        return *WaveGenerator::GetPlayableWave();
    }
};

TEST_F(WaveGeneratorTest, MapsWorldZToWaveTimeAndBack) {
    WaveGenerator wave;
    wave.SetTime(0.5f);
    // The expected values fit t = -z / 1000 at this clock. A z of -1500 would give 1.5 and is held
    // to 1, while the unclamped query lets -0.5 through for a z of 500.
    EXPECT_EQ(wave.GetCurveT(-500), 0.5f);
    EXPECT_EQ(wave.GetCurveT(-1500), 1);
    EXPECT_EQ(wave.GetCurveT_Unclamped(500), -0.5f);
    EXPECT_EQ(wave.GetZ(0.25f), -250);
    // A NaN must not stay in the clock: it equals nothing, itself included, and every z or t
    // worked out from it would be NaN too.
    wave.SetTime(NAN);
    EXPECT_EQ(wave.GetTime(), 0);
}

TEST_F(WaveGeneratorTest, CrossSectionsMatchTheShapesOwnCurves) {
    WaveAnimation& shape = *PlayableWave().WaveFinal();
    // The times lie between round values and also outside 0 to 1, where both ways of asking must
    // still agree.
    for (const float t : {-0.2f, 0.31f, 0.4777f, 0.5213f, 1.0f, 1.4f}) {
        const std::vector<Vector3> outline = shape.GetOutline(t).p;
        const WaveBezier& section = shape.GetCurve(t);
        EXPECT_EQ(outline, section.p) << t;
        for (int i = 0; i < section.NPoints(); ++i) {
            // The shape's points are keyed in its own time, which runs to totalTime, so the
            // normalized t is scaled before the curves are evaluated. At t = 0.5 that is half of
            // totalTime.
            EXPECT_LT(glm::distance(section.p[i], shape.points[i].Position(t * shape.totalTime)), 1e-3f) << t;
            EXPECT_NEAR(section.color[i].r, shape.points[i].r.Evaluate(t * shape.totalTime), 1e-3f) << t;
        }
    }
    // A shape that has let go of what it built makes its sections again, the same.
    const std::vector<Vector3> before = shape.GetCurve(0.4777f).p;
    // The points were copied above, so the comparison does not read from a section that is dropped
    // here.
    shape.ForgetBuilt();
    EXPECT_EQ(shape.GetCurve(0.4777f).p, before);
    // A plain midpoint with an end this large would be about 1.7e38. The expected 0.445 holds only
    // if the end is limited before the centre is taken.
    shape.sweetSpotEnd = std::numeric_limits<float>::max();
    EXPECT_NEAR(shape.GetCenterSweetSpot(), 0.445f, 0.006f);
}

TEST_F(WaveGeneratorTest, DepthPicksTheSurfaceThatMattersAroundABarrel) {
    WaveGenerator& wave = PlayableWave();
    wave.Object().SetPosition({100, 0, 0});
    // The probe stands 2 beside the wave's own x of 100, at the z that belongs to time 0.52. A
    // vertical line there meets the surface three times.
    const auto at = [&](float y) { return Vector3(102, y, wave.GetZ(0.52f)); };
    const Intersections2d hits = wave.RaycastAll(at(0), kUp).value();
    ASSERT_EQ(hits.size(), 3u);
    const float floor = hits[0].position.y, roof = hits[1].position.y, top = hits[2].position.y;
    // Above the top and inside the lip the top counts; in the hollow and under the floor the floor
    // counts. Depth is the surface less y, so top + 1 gives -1 and floor - 1 gives 1.
    for (const auto& [y, surface] :
         {std::pair{top + 1, top}, {(roof + top) / 2, top}, {roof - 0.1f, floor}, {floor - 1, floor}}) {
        EXPECT_NEAR(wave.GetDepth(at(y), -kUp), surface - y, 1e-3f) << y;
    }
    // Looking up from above the highest surface there is nothing left to hit.
    EXPECT_EQ(wave.Raycast(at(top + 1), kUp), WaveGenerator::kNoWater);
    // Far to the side of the wave the water lies flat at height 0, so a point at height 2 has
    // depth 0 - 2 = -2.
    EXPECT_EQ(wave.GetDepth({900, 2, 0}, -kUp), -2);
    // Without a shape there is not even flat water to measure from, so the answer is the marker
    // and not a depth.
    wave.SetWaveFinal(nullptr);
    EXPECT_EQ(wave.GetDepth(at(0), -kUp), WaveGenerator::kNoWater);
}

TEST_F(WaveGeneratorTest, TheGpuSheetIsRebuiltForANewSizeButNotForTheClock) {
    WaveGenerator& wave = PlayableWave();
    RunFrames(1);
    // Holding on to the first sheet keeps it alive, so a rebuilt one cannot land at the same
    // address and pass for it in the comparisons below.
    const AssetRef<Mesh> first = wave.mesh;
    EXPECT_EQ(first->vertices.size(), 99u * 107);
    // A grid of 99 by 107 vertices has 98 by 106 cells, and each cell is two triangles, or six
    // indices.
    EXPECT_EQ(first->triangles.size(), 6u * 98 * 106);
    EXPECT_LT(glm::distance(first->tangents.at(500), Vector4(1, 0, 0, -1)), 1e-4f);
    wave.SetTime(0.6f);
    RunFrames(1);
    EXPECT_EQ(wave.mesh, first);
    // The clock reaches the GPU sheet through the material alone, which is why the mesh can stay.
    // A new point size changes the vertices themselves and needs a new mesh.
    EXPECT_EQ(wave.material->GetFloat("_Slice"), 0.6f);
    wave.pointSize.y = 0.2f;
    RunFrames(1);
    EXPECT_NE(wave.mesh, first);
}

TEST_F(WaveGeneratorTest, TheSheetIsCutIntoSectionsThatHoldItsRowsWhereTheShaderSpreadsThem) {
    WaveGenerator& wave = PlayableWave();
    RunFrames(1);
    const Mesh& sheet = *wave.mesh;
    ASSERT_GT(sheet.sections.size(), 10u);
    int next = 0;
    // Both ends start from 0, which works because the sheet reaches to either side of z = 0.
    float nearest = 0, farthest = 0;
    for (const Mesh::Section& section : sheet.sections) {
        // Each section must begin where the one before it stopped. Together with the total checked
        // after the loop, this rules out gaps and triangles drawn twice.
        EXPECT_EQ(section.stretch.firstIndex, next);
        next += section.stretch.indexCount;
        nearest = std::max(nearest, section.bounds.Max().z);
        farthest = std::min(farthest, section.bounds.Min().z);
    }
    EXPECT_EQ(next, std::ssize(sheet.triangles));
    // The rows reach twice as far along the wave as the flat sheet lies, as the shader lays them.
    const float flatLength = sheet.bounds.size.z / 2;
    EXPECT_NEAR(nearest - farthest, 2 * flatLength, 0.05f * flatLength);
    EXPECT_GT(sheet.sections.front().bounds.center.z, sheet.sections.back().bounds.center.z) << "nearest first";
}

TEST_F(WaveGeneratorTest, TheCpuSheetLiesOnTheQueriedSurface) {
    WaveGenerator& wave = PlayableWave();
    // With the skirt off, the vertices sampled below are those of the surface itself.
    wave.gpuMesh = wave.enableSkirt = false;
    wave.Object().SetPosition({0, 0, 7.4f});
    wave.SetTime(0.42f);
    RunFrames(1);
    for (std::size_t i = 0; i < wave.mesh->vertices.size(); i += 53) {
        // Depth is asked for in world space while the mesh is local, and the object was moved
        // along z, so a lost transform would show up here.
        const Vector3 vertex = wave.Object().TransformPoint(wave.mesh->vertices[i]);
        EXPECT_NEAR(wave.GetDepth(vertex, -kUp), 0, 0.01f) << i;
    }
    // Agreement alone could come from two flat surfaces; the height proves that the sheet really
    // carries the wave.
    EXPECT_GT(wave.mesh->bounds.size.y, 3);
}

TEST_F(WaveGeneratorTest, AChangeOfShapeLeavesNoOldEmitter) {
    WaveGenerator& wave = PlayableWave();
    RunFrames(2);
    // These references turn false when their objects are destroyed, so they can be tested after
    // the change of shape without touching dead objects.
    const Ref<SceneObject> ribbon = wave.generatedEmitters->begin()->second.root;
    const Ref<SceneObject> tube = wave.foamEmitters->begin()->second.root;
    ASSERT_TRUE(ribbon && tube);
    wave.genParticleEmitter = false;
    wave.SetWaveFinal(Assets::Load<WaveAnimation>("data/waves/slab"));
    RunFrames(1);
    EXPECT_FALSE(ribbon || tube);
}

// A ribbon is rewritten in place every frame; the particles are born on its triangles.
TEST_F(WaveGeneratorTest, EveryRibbonSpansTheWaveWithTrianglesFrameAfterFrame) {
    WaveGenerator& wave = PlayableWave();
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(1);
        for (const auto& [name, ribbon] : *wave.generatedEmitters) {
            const Mesh& strip = *ribbon.root->GetComponent<MeshFilter>()->mesh;
            ASSERT_FALSE(strip.vertices.empty());
            // A vertex that no triangle uses would leave a part of the ribbon where no particle
            // can be born. The checked at() also catches an index past the last vertex.
            std::vector<bool> used(strip.vertices.size());
            for (const auto corner : strip.triangles) used.at(corner) = true;
            EXPECT_EQ(std::ranges::count(used, false), 0) << name;
            // The vertices run from one end of the wave to the other, so the first and the last
            // are enough to show that the ribbon covers its whole length around z = 0.
            EXPECT_NEAR(strip.vertices.front().z, -wave.Length() / 2, 1e-3f) << name;
            EXPECT_NEAR(strip.vertices.back().z, wave.Length() / 2, 1e-3f) << name;
        }
    }
}

TEST_F(WaveGeneratorTest, AWaveThatMovesOnOrGoesTakesWhatItBuiltForDrawingButLeavesTheShapesOwnArrays) {
    WaveGenerator& baking = PlayableWave();
    RunFrames(1);
    const AssetRef<WaveAnimation> shape = baking.WaveFinal();
    ASSERT_TRUE(shape->displacementMap && shape->foamDensityTexture);
    // When the shape brings no arrays, the wave bakes the maps itself and leaves none behind on
    // the CPU. Only the foam density keeps a readable copy.
    EXPECT_FALSE(shape->displacementArray || shape->normalArray || shape->toCrestArray);
    EXPECT_FALSE(shape->displacementMap->readable || shape->normalMap->readable || shape->toCrestMap->readable);
    EXPECT_TRUE(shape->foamDensityTexture->readable);
    // Setting the shape it already has is no change, so what was built must stay.
    baking.SetWaveFinal(shape);
    EXPECT_TRUE(shape->displacementMap);

    const AssetRef<WaveAnimation> next = Assets::Load<WaveAnimation>("data/waves/mellow");
    ASSERT_NE(next, shape);
    baking.SetWaveFinal(next);
    EXPECT_FALSE(shape->displacementMap || shape->foamDensityTexture);
    RunFrames(1);
    EXPECT_TRUE(next->displacementMap);
    // Destroying the wave has to clear the shape as moving on does, since the shape outlives it
    // and would otherwise keep the maps.
    DestroyNow(&baking.Object());
    EXPECT_FALSE(next->displacementMap || next->displacementArray);

    // One array serves for all three maps. Its length must be the resolution squared, and the cast
    // comes first so that the product is computed in size_t.
    const AssetRef<ScriptableColorArray> read = std::make_shared<ScriptableColorArray>();
    read->colorArray.resize(static_cast<std::size_t>(shape->lookupMapResolution) * shape->lookupMapResolution);
    shape->displacementArray = shape->normalArray = shape->toCrestArray = read;
    WaveGenerator& reading = PlayableWave();
    RunFrames(1);
    ASSERT_EQ(reading.WaveFinal(), shape);
    EXPECT_TRUE(shape->displacementMap);
    DestroyNow(&reading.Object());
    EXPECT_FALSE(shape->displacementMap);
    // The array came with the shape and was only read, so it stays while the map made from it
    // goes.
    EXPECT_EQ(shape->displacementArray, read);
}

TEST_F(WaveGeneratorTest, RefusesBadShapesArraysAndGrids) {
    ExpectErrors();
    WaveGenerator& wave = PlayableWave();
    WaveAnimation& shape = *wave.WaveFinal();
    shape.displacementArray = shape.normalArray = shape.toCrestArray = std::make_shared<ScriptableColorArray>();
    // 300 by 300 is 90000 vertices, more than the limit of 65535. The empty arrays fail
    // separately, so a single frame reports both faults.
    wave.nPoints = {300, 300};
    RunFrames(1);
    EXPECT_TRUE(log.Contains("must hold 289 x 289 colours"));
    EXPECT_TRUE(log.Contains("at most 65535 vertices"));
    EXPECT_FALSE(wave.mesh || shape.displacementMap);
    wave.SetWaveFinal(std::make_shared<WaveAnimation>());
    EXPECT_TRUE(log.Contains("needs a crest"));
    // A refused shape does not leave the previous one in place: the wave is left with none.
    EXPECT_FALSE(wave.WaveFinal());
}

TEST_F(WaveGeneratorTest, FoamTrailsSeawardFromEveryEmitterButTheSecond) {
    WaveAnimation& shape = *PlayableWave().WaveFinal();
    shape.foamLookupMapResolution = 41;
    shape.foamTimeAttenuation = 0;
    shape.foamMinimumFoaminess = 0.2f;
    shape.foamFadePerScanline = 0.05f;
    shape.foamEmitters.assign(2, {});
    shape.foamEmitters[0].x.AddKey(0, -1000);  // Nearest to the seaward end, which is row 10.
    const std::vector<Color> map = BuildFoamMap(shape);
    for (int row = 0; row < 41; ++row) {
        // The index is column + 41 * row, and column 20 is the middle. Foam is 0.2 at row 10 and
        // loses 0.05 with each row below it: 0.1 at row 8, 0 at row 6 and under. Rows above 10
        // stay empty.
        EXPECT_NEAR(map[20 + 41 * row].r, row > 10 ? 0 : std::max(0.0f, 0.05f * static_cast<float>(row - 6)), 1e-6f);
    }
    EXPECT_NEAR(map[1 + 41 * 10].r, 0.1f, 1e-6f);
    EXPECT_EQ(map[40 + 41 * 10].a, 0);
}

TEST_F(WaveGeneratorTest, TheOtherCpuLayoutsShowTheClockOrBlendAroundEachRowsTime) {
    WaveGenerator& wave = PlayableWave();
    wave.gpuMesh = wave.enableSkirt = false;
    wave.renderMode = WaveGenerator::UpdateMode::Slice;
    wave.SetTime(0.47f);
    RunFrames(1);
    // Vertices are stored row by row, so a vertex is found at row * columns + column, and u runs
    // from 0 to 1 over columns - 1 gaps.
    const int columns = static_cast<int>(wave.nPoints.x);
    const int column = 40, row = 9;
    const float u = static_cast<float>(column) / static_cast<float>(columns - 1);
    // In this mode each row shows the section of the clock's time, so only z differs between rows.
    const Vector3 clock = wave.WaveFinal()->GetCurve(0.47f).Position(u) * wave.pointSize;
    EXPECT_THAT(wave.mesh->vertices[row * columns + column],
                IsNear(clock + Vector3(0, 0, row * wave.pointSize.z), 1e-4f));

    // A window from an older source of the wave blends the shape's sections on either side of a row's time.
    wave.renderMode = WaveGenerator::UpdateMode::Time;
    wave.waveProfile = std::make_shared<WaveProfile>();
    wave.waveProfile->interpolationWindowSize = 0.5f;
    wave.SetTime(0.47f);
    RunFrames(1);
    // Here each row has a time of its own, which falls behind the clock by its share of
    // timeScaleZ: none at row 0 and all of it at the last row.
    const float t = 0.47f - static_cast<float>(row) / (wave.nPoints.y - 1) * wave.timeScaleZ;
    const Vector3 before = wave.WaveFinal()->GetCurve(t - 0.05f).Position(u);
    const Vector3 after = wave.WaveFinal()->GetCurve(t + 0.05f).Position(u);
    const Vector3 blend = (before + after) / 2.0f * wave.pointSize;
    // The rows are centred on the object in this mode, where the slice above started them at z =
    // 0.
    const float z = (static_cast<float>(row) - wave.nPoints.y / 2) * wave.pointSize.z;
    EXPECT_THAT(wave.mesh->vertices[row * columns + column], IsNear(Vector3(blend.x, blend.y, z), 1e-3f));
}

TEST_F(WaveGeneratorTest, LightThroughTheLipReachesTheMaterialOnlyWhenNotForced) {
    WaveGenerator& wave = PlayableWave();
    wave.transmissionLight = Build(R"({"rotation": [20, 90, 0], "Light": {}})").GetComponent<Light>();
    wave.transmissionResolution = {64, 32};
    RunFrames(1);
    wave.RebuildTransmission();
    ASSERT_TRUE(wave.transmissionTexture);
    const std::span<const std::uint8_t> light = wave.transmissionTexture->Bytes();
    // Both a bright and a black texel are required, so a texture of one even value cannot pass.
    EXPECT_GT(*std::ranges::max_element(light), 100);
    EXPECT_EQ(*std::ranges::min_element(light), 0);
    // The forced update comes first, while the slot is still empty, to show that it leaves the
    // texture out although one has been built.
    wave.UpdateMaterial(true);
    EXPECT_FALSE(wave.material->GetTexture("_Transmission"));
    wave.UpdateMaterial(false);
    EXPECT_EQ(wave.material->GetTexture("_Transmission"), wave.transmissionTexture);
    // A pitch of 20 degrees and a yaw of 90 turn the light along +x and downward: about (0.94,
    // -0.34, 0).
    EXPECT_THAT(wave.material->GetVector("_TransmissionLightDirection"),
                IsNear(Vector4(std::cos(glm::radians(20.0f)), -std::sin(glm::radians(20.0f)), 0, 0), 1e-4f));
}

TEST_F(WaveGeneratorTest, EveryCrestFoamMethodBrightensTheCrestAndLeavesTheEdgesBlack) {
    using Method = WaveAnimation::FoamMapMethod;
    WaveAnimation& shape = *PlayableWave().WaveFinal();
    constexpr int kSide = 33;
    shape.foamLookupMapResolution = kSide;
    // Distances are counted in samples, and 8 of them are a quarter of this map's 32 steps.
    shape.foamMaxCrestDistance = {8, 8};  // Over the few samples of so small a map.
    for (const Method method :
         {Method::Crest, Method::SimpleCrestTBased, Method::SimpleCrestPosBased, Method::SimplePrimaryEmitterTBased}) {
        // The trace names the method in a failure, which the loop would otherwise hide.
        SCOPED_TRACE(EnumName(method));
        shape.useFoamEmitters = method;
        const std::vector<Color> map = BuildFoamMap(shape);
        const int column = kSide / 2;
        float brightest = 0;
        for (int row = 0; row < kSide; ++row) brightest = std::max(brightest, map[column + kSide * row].r);
        EXPECT_GT(brightest, 0.8f);
        // The first and last rows must both be black. Their sum is 0 only if both are, as foam is
        // not negative.
        EXPECT_EQ(map[column].r + map[column + kSide * (kSide - 1)].r, 0);
        if (method == Method::Crest) {
            // For this method green tells the two sides of the crest apart: 0 just inside the
            // first row and 1 just inside the last.
            EXPECT_EQ(map[column + kSide].g, 0);
            EXPECT_EQ(map[column + kSide * (kSide - 2)].g, 1);
        }
    }
}

}  // namespace
}  // namespace driftline

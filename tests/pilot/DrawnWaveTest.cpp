/*
 * Compares the water that the shader draws with the heights that WaveGenerator reports, and checks
 * that leaving out turned-away faces changes almost nothing for an eye above the sea. Both tests
 * choose a shape, set its time and run a frame before they draw, since a picture only fits the
 * queries if both are of the same moment. The first test reads heights back out of pixel colours;
 * the second draws one view with two shaders and counts the pixels that differ.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "ocean/WaveGenerator.h"
#include "pilot/Pilot.h"

namespace driftline {
namespace {

// Must stay equal to the 16.0 in the shader text of ShowHeights(), as the reading of the pixels
// multiplies by it. Heights from -1 to 15 fit.
constexpr float kHeightRange = 16;

/// A copy of the shader that draws both sides of every face.
AssetRef<Shader> TwoSided(const Shader& shader) {
    // The copy takes the change, so the shader passed in keeps its own culling and can still be
    // drawn for comparison.
    auto copy = std::make_shared<Shader>(shader);
    for (Shader::Pass& pass : copy->passes) pass.state.cull = StateValue(CullMode::Off);
    return copy;
}

/// Makes the water show its height above -1 as a 16-bit number in red and green, seen from either side.
void ShowHeights(Material& water) {
    // The copy has to come first, because the next lines edit the source text in place and would
    // otherwise change the shared shader.
    water.shader = TwoSided(*water.shader);
    std::string& source = water.shader->source;
    // Goes in before the last assignment of the colour and returns, so the usual colour is never
    // written. A height of 3 gives 4 / 16 * 255 = 63.75: red holds 63 and green 0.75, stored as
    // 191. Red alone would step by 16 / 255, about 0.063, which is coarser than the 0.05 that the
    // test allows.
    source.insert(source.rfind("fragColor ="), R"(
        float height = (vWorld.y + 1.0) / 16.0 * 255.0;
        fragColor = vec4(floor(height) / 255.0, fract(height), 0.0, 1.0);
        return;)");
}

/// Looks up from under the sea, with the picture's x along the world's x and its y against the world's z.
Camera& CameraBelow() {
    auto& camera = SceneObject::Create("Below").AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 24;
    camera.Object().SetPosition({0, -10, 0});
    camera.Object().SetEulerAngles({-90, 0, 0});
    return camera;
}

/// The playable wave alone, drawn 480 pixels square without antialiasing.
class DrawnWaveTest : public testing::Test {
protected:
    static PilotOptions SquarePicture() {
        PilotOptions options;
        options.size = "480x480";
        options.antialiasing = Antialiasing::Off;
        return options;
    }

    static WaveGenerator& PlayableWave() {
        Instantiate(*Assets::Load<Template>("templates/ocean/playable_wave"));
        WaveGenerator& wave = *WaveGenerator::GetPlayableWave();
        wave.genParticleEmitter = false;
        return wave;
    }

    // Members are built in the order of declaration, and the wave is loaded and instantiated from
    // a template, so the pilot has to come first.
    Pilot pilot{SquarePicture()};
    WaveGenerator& wave = PlayableWave();
};

TEST_F(DrawnWaveTest, TheShaderDrawsTheFaceThatTheQueriesReport) {
    // Only the playable wave's material is changed to show heights; the far waves would put
    // ordinary colours into the picture, to be misread as heights.
    wave.farWaves->SetEnabled(false);
    ShowHeights(*wave.GetComponent<MeshRenderer>()->OwnMaterial());
    // The orthographic size is half the picture's height, so this is 2 * 24 / 480 = 0.1.
    const float unitsPerPixel = 2 * CameraBelow().orthographicSize / 480;

    for (const char* name : {"mellow", "long_wall", "beach_barrel", "point_break", "heavy_barrel", "slab", "pool"}) {
        wave.SetWaveFinal(Assets::Load<WaveAnimation>(std::string("data/waves/") + name));
        const WaveAnimation& shape = *wave.WaveFinal();
        wave.SetTime(0.46f + wave.timeScaleZ / 2);
        pilot.RunFrames();
        const Picture picture = pilot.Draw();

        float worst = 0;
        int compared = 0;
        for (int row = 0; row < picture.height; row += 3) {
            // Takes the middle of the pixel, with row 0 at the largest z: (240 - 0 - 0.5) * 0.1 =
            // 23.95.
            const float z = (240 - static_cast<float>(row) - 0.5f) * unitsPerPixel;
            const float t = wave.GetCurveT(z);
            if (t < shape.limitsT.x || t > std::max(shape.sweetSpotEnd, shape.pipeRange.y)) continue;
            const float crest = wave.GetCrest(t).x;
            // Past the sweet spot the comparison reaches only 1.5 times the pipe distance from the
            // crest, so 3 units for a distance of 2, instead of 15.
            const float farthest = t > shape.sweetSpotEnd ? 1.5f * wave.GetPipeDistance(t) : 15;
            for (int column = 0; column < picture.width; ++column) {
                const float x = (static_cast<float>(column) + 0.5f - 240) * unitsPerPixel;
                if (x < crest + 1 || x > crest + farthest) continue;
                const std::uint8_t* pixel = &picture.rgba[4 * (column + picture.width * row)];
                const float drawn = (pixel[0] + pixel[1] / 255.0f) / 255 * kHeightRange - 1;
                // The query starts at the camera's height and goes up as the camera looks, so
                // under an overhanging lip both should meet the lowest water first.
                worst = std::max(worst, std::abs(drawn - wave.GetY({x, -10, z}, kUp)));
                ++compared;
            }
        }
        // Without this, a shape whose rows were all skipped would pass with a worst error of 0.
        EXPECT_GT(compared, 5000) << name;
        EXPECT_LT(worst, 0.05f) << name;
    }
}

// Counts a pixel once, however many of its channels differ, and ignores alpha. A difference of 8
// in a channel still passes as equal; 9 doesn't.
int PixelsApart(const Picture& one, const Picture& other) {
    int apart = 0;
    for (std::size_t i = 0; i < one.rgba.size(); i += 4) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            if (std::abs(one.rgba[i + channel] - other.rgba[i + channel]) > 8) {
                ++apart;
                break;
            }
        }
    }
    return apart;
}

// The water leaves out the faces turned away from the eye, which only the sea's underside shows.
TEST_F(DrawnWaveTest, FromTheAirTheFacesTurnedAwayAreHiddenAnyway) {
    Material& water = *wave.GetComponent<MeshRenderer>()->OwnMaterial();
    const AssetRef<Shader> shipped = water.shader;
    const AssetRef<Shader> twoSided = TwoSided(*shipped);
    // If the shipped shader already drew both sides, the two pictures would match whatever the
    // wave looked like.
    ASSERT_NE(shipped->passes.front().state.cull.constant, static_cast<int>(CullMode::Off));
    auto& eye = SceneObject::Create("Eye").AddComponent<Camera>();
    eye.fieldOfView = 60;

    for (const char* name : {"mellow", "beach_barrel", "heavy_barrel", "slab"}) {
        wave.SetWaveFinal(Assets::Load<WaveAnimation>(std::string("data/waves/") + name));
        wave.SetTime(0.46f + wave.timeScaleZ / 2);
        pilot.RunFrames();
        const float crest = wave.GetCrest(wave.GetCurveT(0)).x;
        const float pipe = wave.GetPipeDistance(wave.GetCurveT(0));
        // In front of the face, behind the wave, and where a barrel's lip hangs over the rider.
        for (const Vector3& at :
             {Vector3(crest + 22, 0, 10), Vector3(crest - 25, 0, 10), Vector3(crest + pipe / 2, 0, 6)}) {
            // The height is asked from below, so under a lip it is that of the face and not of the
            // lip's top; the eye then floats 1.5 above it.
            eye.Object().SetPosition({at.x, wave.GetY({at.x, -10, at.z}, kUp) + 1.5f, at.z});
            eye.Object().LookAt({crest, wave.GetY({crest, -10, -8}, kUp), -8});
            water.shader = shipped;
            pilot.RunFrames();
            const Picture culled = pilot.Draw();
            water.shader = twoSided;
            // No frame runs between the two draws, so wave and eye stand still and only the
            // culling differs.
            const Picture whole = pilot.Draw();
            // 100 of the picture's 230,400 pixels may differ.
            EXPECT_LT(PixelsApart(culled, whole), 100) << name << " from " << at.x - crest << " m across";
        }
    }
}

}  // namespace
}  // namespace driftline

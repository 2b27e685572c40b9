#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "ocean/WaveGenerator.h"
#include "pilot/Pilot.h"

namespace driftline {
namespace {

constexpr float kHeightRange = 16;

/// Makes the water show its height above -1 as a 16-bit number in red and green.
void ShowHeights(Material& water) {
    water.shader = std::make_shared<Shader>(*water.shader);
    std::string& source = water.shader->source;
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

TEST(DrawnWaveTest, TheShaderDrawsTheFaceThatTheQueriesReport) {
    PilotOptions options;
    options.size = "480x480";
    options.antialiasing = Antialiasing::Off;
    Pilot pilot(options);
    Instantiate(*Assets::Load<Template>("templates/ocean/playable_wave"));
    WaveGenerator& wave = *WaveGenerator::GetPlayableWave();
    wave.genParticleEmitter = false;
    wave.farWaves->SetEnabled(false);
    ShowHeights(*wave.GetComponent<MeshRenderer>()->OwnMaterial());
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
            const float z = (240 - static_cast<float>(row) - 0.5f) * unitsPerPixel;
            const float t = wave.GetCurveT(z);
            if (t < shape.limitsT.x || t > std::max(shape.sweetSpotEnd, shape.pipeRange.y)) continue;
            const float crest = wave.GetCrest(t).x;
            const float farthest = t > shape.sweetSpotEnd ? 1.5f * wave.GetPipeDistance(t) : 15;
            for (int column = 0; column < picture.width; ++column) {
                const float x = (static_cast<float>(column) + 0.5f - 240) * unitsPerPixel;
                if (x < crest + 1 || x > crest + farthest) continue;
                const std::uint8_t* pixel = &picture.rgba[4 * (column + picture.width * row)];
                const float drawn = (pixel[0] + pixel[1] / 255.0f) / 255 * kHeightRange - 1;
                worst = std::max(worst, std::abs(drawn - wave.GetY({x, -10, z}, kUp)));
                ++compared;
            }
        }
        EXPECT_GT(compared, 5000) << name;
        EXPECT_LT(worst, 0.05f) << name;
    }
}

}  // namespace
}  // namespace driftline

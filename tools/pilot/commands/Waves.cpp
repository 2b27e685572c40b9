/*
 * Pictures each shape of a fixed list on the single playable wave of the dev scene. ShowShape
 * swaps the shape in, sets the wave's time, lets the scene run, and then places the camera
 * relative to the curl. The side and face views are shot for each shape, the barrel view only for
 * one with a pipe.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "ocean/WaveGenerator.h"
#include "ocean/dev/TestWavePlayer.h"
#include "pilot/Commands.h"

namespace driftline {
namespace {

constexpr const char* kShapes[] = {"mellow",       "long_wall", "beach_barrel", "point_break",
                                   "heavy_barrel", "slab",      "pool"};
constexpr float kSprayWarmUpSeconds = 2;

void ShootFrom(Pilot& pilot, const std::string& name, Vector3 eye, Vector3 target) {
    SceneObject& camera = Camera::Main()->Object();
    camera.SetPosition(eye);
    camera.LookAt(target);
    pilot.Shoot(name);
}

void ShowShape(Pilot& pilot, WaveGenerator& wave, const std::string& name) {
    wave.SetWaveFinal(Assets::Load<WaveAnimation>("data/waves/" + name));
    WaveAnimation& shape = *wave.WaveFinal();
    wave.SetTime(shape.sweetSpotEnd + wave.timeScaleZ / 2);
    pilot.RunSeconds(kSprayWarmUpSeconds);

    // Places are in heights of the wave, from the foot of the curl.
    const float height = wave.GetCrest(shape.GetCenterSweetSpot()).y;
    // The factor drops the crest's height, so the curl lies at y = 0 and offsets count up from
    // there. With a height of 2, at(1.5, 0.6, 2.6) is the curl plus (3, 1.2, 5.2).
    const Vector3 curl = wave.GetCrest(shape.sweetSpotEnd) * Vector3(1, 0, 1);
    const auto at = [&](float x, float y, float z) { return curl + Vector3(x, y, z) * height; };
    ShootFrom(pilot, name + "_side", at(1.5f, 0.6f, 2.6f), at(0.4f, 0.55f, -0.6f));
    ShootFrom(pilot, name + "_face", at(4.6f, 0.9f, 1.6f), at(0, 0.6f, -0.6f));
    if (shape.pipeRange.y <= 0) return;
    // A pipe range of 2 to 4 puts the eye at 3.3.
    const float deep = Lerp(shape.pipeRange.x, shape.pipeRange.y, 0.65f);
    const Vector3 inside = wave.GetCrest(deep) + Vector3(wave.GetPipeDistance(deep), 0, 0);
    ShootFrom(pilot, name + "_barrel", inside, at(0.6f, 0.5f, 0));
}

}  // namespace

Report ShowWaves(Pilot& pilot) {
    pilot.LoadScene("dev/wave");
    pilot.RunFrames();
    WaveGenerator& wave = *WaveGenerator::GetPlayableWave();
    wave.GetComponent<TestWavePlayer>()->SetEnabled(false);
    for (const char* name : kShapes) ShowShape(pilot, wave, name);
    return {{"shapes", {static_cast<double>(std::size(kShapes))}}};
}

}  // namespace driftline

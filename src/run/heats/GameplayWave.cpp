/*
 * Sets up a wave for a heat or a restart and then drives it step by step. StartWave picks the
 * shape and size, winds the clock back and puts the water and the surfer at their starting places.
 * After that StepWaveClock advances the time that the water is shown at, MoveWave carries the
 * water through the world, and StepSlowMotion eases the global time scale. They work on the same
 * water and surfer, and the wave clock outlives each call in clock_.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/canvas/TextLabel.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "ocean/WaveGenerator.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/spots/SurfSpotData.h"
#include "services/tutorial/TutorialManager.h"
#include "surfer/body/Surfer.h"
#include "surfer/camera/SurfCamera2.h"

namespace driftline {
namespace {

// Searches from the start after each cut until nothing is found, so "ReefProfile_Final" becomes
// "Reef" and a name without the suffix comes back as it was.
std::string ShapeLabel(std::string name) {
    constexpr std::string_view kSuffix = "Profile_Final";
    for (std::size_t at; (at = name.find(kSuffix)) != std::string::npos;) name.erase(at, kSuffix.size());
    return name;
}

}  // namespace

void GameplayManager::StartWave(bool newHeat) {
    // Replaces the whole clock, so neither the time nor the speed of the last wave carries over.
    clock_ = {.isRunning = true};
    const TutorialGroup::WaveOverride* lesson = TutorialManager::GetOverrideWave();
    // A lesson without a profile of its own falls back to the usual wave, yet its pointSize still
    // applies below.
    const AssetRef<WaveAnimation>& shape = lesson && lesson->waveProfile ? lesson->waveProfile : wave;
    if (GameManager::Instance() && GameManager::Instance()->gameMode != GameMode::MULTIPLAYER) {
        LayoutKelvaneLetters(shape.get());
    }
    water->SetWaveFinal(shape);
    if (waveName && shape) waveName->text = ShapeLabel(shape->name);
    if (spotData_) {
        Log::Info("Initializing spot {}", spotData_->spotName);
        if (newHeat) {
            heatTimeElapsed = 0;
            heatTimeRemaining = spotData_->heatTime;
        }
        // A lesson's wave keeps its size through restarts too, since its shape comes back with each of them.
        if (lesson) {
            water->pointSize = water->initialPointSize = lesson->pointSize;
        } else if (newHeat) {
            // Drawn once per heat, so that a restart within it meets a wave of the same size.
            DrawWaveSize();
        }
        water->mesh = nullptr;
        // Must follow the choice of size above, which the camera is given here.
        SurfCamera2::SetPipeCameraParameters(water->pointSize);
    } else {
        Log::Info("No spot data!");
    }
    StartRecordings(newHeat);
    if (newHeat) heatOver_ = false;

    water->Object().SetPosition(waveMeshStartPoint_);
    water->SetTime(0);
    // Set before the reset, so that the new distance is in place when ResetSurfer runs.
    surfer->initialCrestDistanceFactor = initialSurferStartDistance;
    surfer->ResetSurfer();
    water->UpdateMaterial(true);
}

void GameplayManager::DrawWaveSize() {
    const float variation = Random::Range(waveScaleVariation.x, waveScaleVariation.y);
    const float stretch = Random::Range(waveStretch.x, waveStretch.y);
    water->pointSize = water->initialPointSize = Vector3(waveScale + variation, stretch);
    water->timeScaleZ = timeScaleZ;
}

void GameplayManager::StepWaveClock(float step) {
    // The water gets the time reached by earlier steps; what is added below shows at the next
    // call. In surf modes without a branch here the time stands still.
    water->SetTime(clock_.time);
    if (!water->WaveFinal()) {
        Log::Warning("Wave final not set on GameplayManager!");
        clock_.time += step * masterWaveSpeed * 0.5f;
    } else if (surfer->surfMode == SurfMode::Aerial) {
        // One NaN added to the time would stay in it for the rest of the wave.
        if (!std::isnan(surfer->velocity.z)) clock_.time += step * surfer->velocity.z;
    } else if (surfer->surfMode == SurfMode::Surfing || surfer->surfMode == SurfMode::FinishedHeat) {
        // The break hurries after a surfer who is ahead of the sweet spot, and waits for one who is behind it.
        float halfWidth = 0;
        // Also fills halfWidth, which the next line divides by.
        const float centre = water->WaveFinal()->GetCenterSweetSpot(halfWidth);
        const float lead = std::clamp((centre - water->GetCurveT(surfer->Position())) / halfWidth, -1.0f, 1.0f);
        // The lead from -1 to 1 maps to a target between 0 and masterWaveSpeed. With centre 0.5,
        // halfWidth 0.1 and the surfer at 0.45 the lead is 0.5 and the target 0.75 of
        // masterWaveSpeed. Each call closes the share sweetSpotElasticity of the gap to it.
        clock_.speed += sweetSpotElasticity * (masterWaveSpeed * (lead * 0.5f + 0.5f) - clock_.speed);
        clock_.time += step * clock_.speed;
    }
}

void GameplayManager::MoveWave(float step) {
    Vector3 position = water->Object().Position();
    const float lastX = position.x;
    position.x += step * waveSpeedX;
    if (centerWaveOnSurfer) position.z = surfer->Position().z;
    water->Object().SetPosition(position);
    waveDisplacementX = position.x - lastX;
}

// The step shrinks with the time scale, so that a real second holds as many steps as ever.
void GameplayManager::StepSlowMotion(float step) {
    if (currentSlowMotion_ == targetSlowMotion_) return;
    const float rate = targetSlowMotion_ > currentSlowMotion_ ? slowMotionSpeedUp : slowMotionSpeedDown;
    currentSlowMotion_ = MoveTowards(currentSlowMotion_, targetSlowMotion_, rate * step);
    Time::SetScale(currentSlowMotion_);
    // Scales the initial step and not the current one, so that repeated calls don't compound: 0.02
    // at a scale of 0.25 gives 0.005.
    Time::SetStepLength(initialFixedTimestep_ * currentSlowMotion_);
}

}  // namespace driftline

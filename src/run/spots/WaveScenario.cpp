/*
 * Plays one wave after another on the generator beside it: slice_ runs from 0 to 1 as the wave's
 * time, and passing 1 draws a new size and speed. The object needs a WaveGenerator by the time it
 * has a spot.
 */
#include "run/spots/WaveScenario.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "run/hub/GameManager.h"

namespace driftline {
namespace {

constexpr float kUnstretchedLength = 32;

}  // namespace

REGISTER_COMPONENT(WaveScenario)

void WaveScenario::ShapeWave(WaveGenerator& water, const SurfSpotData& spot, float variation, float stretch) {
    // The variation is added to both width and height. Along the shore, 64 points and a stretch of
    // 6 give 32 / 64 * 6 = 3 units per point.
    water.pointSize = Vector3(spot.waveScale + variation, kUnstretchedLength / water.nPoints.y * stretch);
    water.initialPointSize = water.pointSize;
    water.mesh = nullptr;
    if (const GameManager* hub = GameManager::Instance()) water.SetWaveFinal(hub->GetCurrentLevelInfo().waveType);
}

void WaveScenario::OnFrame() {
    if (!spotData) return;
    water_->offsetWaveZ = Object().Position().z;
    // The first wave is only set up in this frame; its time is first passed on in the next.
    if (!started_) return NewWave();
    slice_ += waveSpeed_ * Time::Delta();
    if (slice_ > 1) NewWave();
    water_->SetTime(slice_);
}

void WaveScenario::NewWave() {
    const float variation = Random::Range(spotData->waveScaleVariation.x, spotData->waveScaleVariation.y);
    const float stretch = Random::Range(spotData->waveStretch.x, spotData->waveStretch.y);
    ShapeWave(*water_, *spotData, variation, stretch);
    // Only the first wave starts part-way through, so several scenarios don't all begin in step.
    slice_ = started_ ? 0 : Random::Range(0.0f, 1.0f);
    // The defaults give 0.2 to 0.4 per second, so a full wave lasts 2.5 to 5 seconds. The variance
    // must stay below the base, or time could stand still or run backwards.
    waveSpeed_ = waveSpeedBase + Random::Range(-waveSpeedVariance, waveSpeedVariance);
    started_ = true;
}

}  // namespace driftline

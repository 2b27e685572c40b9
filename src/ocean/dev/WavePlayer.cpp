/*
 * Plays the listed shapes in an endless loop. The optional timer decides what a frame does: while
 * it is set the pause counts down, otherwise the wave clock advances. The end of a pause hands the
 * next shape to the generator, and the end of a wave sets the timer again.
 */
#include "ocean/dev/WavePlayer.h"

#include <boost/algorithm/string/erase.hpp>

#include "engine/canvas/TextLabel.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

// The clock runs past 1, since the far end of the sheet breaks later.
constexpr float kLastClock = 1.5f;

}  // namespace

REGISTER_COMPONENT(WavePlayer, ToggleMaterial, ToggleSurfboard)

void WavePlayer::ToggleMaterial(bool simple) {
    if (auto* renderer = waveMeshGenerator->GetComponent<Renderer>()) {
        renderer->SetMaterial(simple ? simpleMaterial : complexMaterial);
    }
}

void WavePlayer::ToggleSurfboard(bool enable) {
    if (surfboard) surfboard->SetActive(enable);
}

void WavePlayer::OnFrame() {
    if (Input::WasPressed(Key::Back)) Service<Device>().quitRequested = true;
    if (waves.empty()) return;
    if (betweenWaveTimer_) {
        *betweenWaveTimer_ -= Time::Delta();
        if (*betweenWaveTimer_ <= 0) NextWave();
        return;
    }
    waveMeshGenerator->SetTime(waveAnimTime_);
    // The clock is in wave lives, not seconds: a shape with a totalTime of 10 reaches 1 after ten
    // seconds and its pause after fifteen. The index is valid here because the timer set on
    // creation makes NextWave run first.
    waveAnimTime_ += Time::Delta() / waves[waveIndex_]->totalTime;
    if (waveAnimTime_ >= kLastClock) betweenWaveTimer_ = timeBetweenWaves;
}

void WavePlayer::NextWave() {
    betweenWaveTimer_.reset();
    // From the initial -1 the first call gives 0; after the last shape the remainder wraps back to
    // 0.
    waveIndex_ = (waveIndex_ + 1) % static_cast<int>(waves.size());
    waveAnimTime_ = 0;
    waveMeshGenerator->SetWaveFinal(waves[waveIndex_]);
    if (text) text->text = boost::erase_all_copy(waves[waveIndex_]->name, "_Final");
}

}  // namespace driftline

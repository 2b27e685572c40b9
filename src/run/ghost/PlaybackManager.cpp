/*
 * Replays a recorded run on a ghost surfer and, outside ghost mode, on the wave as well.
 * InitPlayback builds the ghost, finds the recorded wave's shape and binds both to the recording;
 * Playback sets isPlayback, without which the passes do nothing. OnStep and OnFrame lead to
 * PlayPass, which poses from the recording at the playhead and then sets the playhead to the
 * heat's clock. StopPlayback takes the ghost down, and InitPlayback also uses it to back out of a
 * failure.
 */
#include "run/ghost/PlaybackManager.h"

#include <cmath>
#include <limits>

#include "engine/canvas/TextLabel.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Template.h"
#include "ocean/WaveAnimation.h"
#include "ocean/WaveGenerator.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "surfer/body/Surfer.h"

namespace driftline {

REGISTER_COMPONENT(PlaybackManager)

namespace {

// A full fade between 0 and 1 takes half a second.
constexpr float kAlphaPerSecond = 2;
constexpr int kTransparentQueue = 3000;
constexpr int kOpaqueQueue = 2450;

float HeatTime() {
    const GameplayManager* run = GameplayManager::Instance();
    // Without a run the clock reads 0, which holds a running playhead at the start.
    return run ? run->heatTimeElapsed : 0;
}

// Moves toward the target without passing it: for a frame of 0.05 s the step is 0.1, so 0.35 with
// a target of 0.4 ends at 0.4, not 0.45.
float StepAlpha(float alpha, float target) {
    const float step = kAlphaPerSecond * Time::Delta();
    if (target > alpha) return std::max(std::min(alpha + step, target), 0.0f);
    if (target < alpha) return std::min(std::max(alpha - step, target), 1.0f);
    return alpha;
}

// These settings belong together and must switch as one: a transparent material blends and writes
// no depth, an opaque one overwrites what is behind it and does.
void SetTransparent(Material& material, bool transparent) {
    material.SetFloat("_Mode", transparent ? 2 : 0);
    material.SetInt("_SrcBlend", transparent ? 5 : 1);   // Source alpha, or one.
    material.SetInt("_DstBlend", transparent ? 10 : 0);  // One minus source alpha, or zero.
    material.SetInt("_ZWrite", transparent ? 0 : 1);
    material.DisableKeyword("_ALPHATEST_ON");
    transparent ? material.EnableKeyword("_ALPHABLEND_ON") : material.DisableKeyword("_ALPHABLEND_ON");
    material.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    material.renderQueue = transparent ? kTransparentQueue : kOpaqueQueue;
}

}  // namespace

// Stopping first lets a new call replace the last ghost. Without a recording nothing more happens;
// once a ghost exists, each failure goes through StopPlayback, so that no half-built one stays.
void PlaybackManager::InitPlayback() {
    StopPlayback();
    if (!recordingData) return;
    if (!ghostTemplate) return Log::Error("Ghost playback has no template");

    ghostObj = &Instantiate(*ghostTemplate, &Object());
    targetSurfer = ghostObj->GetComponentInChildren<Surfer>(true);
    if (!targetSurfer) {
        Log::Error("Ghost surfer doesn't have Surfer script!");
        return StopPlayback();
    }
    surfer = targetSurfer;
    const auto shape = std::ranges::find_if(waves, [&](const AssetRef<WaveAnimation>& candidate) {
        return candidate && candidate->name == recordingData->waveName;
    });
    // A ghost on a wave other than the one it rode would be in the wrong place.
    if (shape == waves.end() || !recordingData->HasPlayableWave()) return StopPlayback();
    if (!BuildGhost(*shape)) return StopPlayback();

    recordingData->InitPlayback(*wave, *targetSurfer, *this);
    playheadIndexWave = playheadIndexSurfer = 0;
    ghostObj->SetPosition(recordingData->initialSurfboardPosition);
    ghostObj->SetRotation(recordingData->initialSurfboardRotation);
    playhead = 0;
    if (autoPlay) running = true;
}

bool PlaybackManager::BuildGhost(const AssetRef<WaveAnimation>& shape) {
    // A wave that is already assigned is kept.
    if (!wave) wave = WaveGenerator::GetPlayableWave();
    if (!wave) return false;
    ghostObj->SetActive(true);
    recordingAvailable = true;
    const GameManager* hub = GameManager::Instance();
    targetSurfer->Setup(hub ? &hub->opponentPrefs : nullptr);
    // Disabled, because the recording is to pose the ghost and not the component's own updates.
    targetSurfer->SetEnabled(false);
    CopyGhostMaterials();
    PlayRecordedWave(shape);
    return true;
}

void PlaybackManager::CopyGhostMaterials() {
    ghostTexts.clear();
    for (TextLabel* label : ghostObj->GetComponentsInChildren<TextLabel>(true)) ghostTexts.emplace_back(label);
    ghostMaterials.clear();
    appliedAlphas_.clear();
    for (Renderer* renderer : ghostObj->GetComponentsInChildren<Renderer>(true)) {
        // Taken by reference, so the copy replaces the renderer's entry; fading the ghost then
        // leaves alone any other object that uses the same material.
        for (AssetRef<Material>& material : renderer->materials) {
            if (!material) continue;
            material = material->Copy();
            ghostMaterials.push_back(material);
        }
    }
}

void PlaybackManager::PlayRecordedWave(const AssetRef<WaveAnimation>& shape) {
    wave->SetWaveFinal(shape);
    wave->nPoints = recordingData->wavePointCount;
    wave->pointSize = wave->initialPointSize = recordingData->waveSize;
}

// Also copes with no ghost or only part of one. The recording, the wave and the playhead keep
// their values.
void PlaybackManager::StopPlayback() {
    isPlayback = false;
    recordingAvailable = false;
    running = false;
    if (ghostObj) Destroy(*ghostObj);
    ghostObj = nullptr;
    targetSurfer = nullptr;
    ghostMaterials.clear();
    appliedAlphas_.clear();
    ghostTexts.clear();
}

void PlaybackManager::Playback() {
    if (!ghostMode) {
        if (surfer) surfer->SetEnabled(false);
        if (GameplayManager* run = GameplayManager::Instance()) run->SetEnabled(false);
    }
    // While already playing, this resumes from the playhead, or from the start if the recording
    // has run out.
    if (isPlayback) {
        running = true;
        if (recordingData && playhead >= recordingData->totalTime) Rewind();
        return;
    }
    isPlayback = true;
    Rewind();
    running = true;
}

void PlaybackManager::Rewind() {
    playhead = 0;
    playheadIndexWave = playheadIndexSurfer = 0;
    if (!targetSurfer) targetSurfer = surfer;
    if (!targetSurfer || !recordingData) return;
    targetSurfer->Object().SetPosition(recordingData->initialSurfboardPosition);
    targetSurfer->Object().SetRotation(recordingData->initialSurfboardRotation);
}

// Called every frame; most change nothing, and a material finds each property by name.
void PlaybackManager::SetGhostAlpha(float alpha) {
    // New entries are NaN, which equals nothing, so the first pass over a material with a colour
    // always writes both colour and mode.
    appliedAlphas_.resize(ghostMaterials.size(), std::numeric_limits<float>::quiet_NaN());
    for (std::size_t i = 0; i < ghostMaterials.size(); ++i) {
        Material& material = *ghostMaterials[i];
        if (!material.HasProperty("_Color")) continue;
        Color color = material.GetColor("_Color");
        color.a = StepAlpha(color.a, alpha);
        if (color.a == appliedAlphas_[i]) continue;
        material.SetColor("_Color", color);
        // The mode changes only where the alpha crosses 1, and nothing else writes it on the ghost's own copies.
        const bool wasTransparent = appliedAlphas_[i] < 1;
        if (std::isnan(appliedAlphas_[i]) || wasTransparent != (color.a < 1)) SetTransparent(material, color.a < 1);
        appliedAlphas_[i] = color.a;
    }
    for (const Ref<TextLabel>& label : ghostTexts) {
        if (label) label->color.a = StepAlpha(label->color.a, alpha);
    }
}

void PlaybackManager::Forward() {
    playhead += Time::Delta();
}

void PlaybackManager::Back() {
    playhead -= Time::Delta();
    if (!recordingData) return;
    // Steps back from the first event later than the playhead, which relies on events in order of
    // time: with events at 0, 1, 2 and 3 s and the playhead at 1.5, that is index 2, so the result
    // is 1.
    const auto seek = [this](const auto& events) {
        const auto later = std::ranges::find_if(events, [this](const auto& event) { return event.time > playhead; });
        return later == events.begin() || later == events.end() ? 0 : static_cast<int32_t>(later - events.begin()) - 1;
    };
    playheadIndexWave = seek(recordingData->waveEvents);
    playheadIndexSurfer = seek(recordingData->surferEvents);
}

void PlaybackManager::OnEnable() {
    GameManager::OnSceneChanged().Add(this, &PlaybackManager::HandleSceneChanged);
}

void PlaybackManager::OnDisable() {
    GameManager::OnSceneChanged().Remove(this, &PlaybackManager::HandleSceneChanged);
}

void PlaybackManager::OnStep() {
    if (physicsUpdatePlayback) PlayPass(true);
}

void PlaybackManager::OnFrame() {
    if (updatePlayback) PlayPass(false);
}

// While running, the playhead is set to the heat's clock and not added to, so it cannot drift from
// the heat. The poses come first and use the playhead of the pass before. Playback ends once both
// indexes have reached the ends of their event lists.
void PlaybackManager::PlayPass(bool isPhysics) {
    if (!recordingAvailable || !isPlayback || !recordingData) return;
    if (!ghostMode) recordingData->PlayWave(isPhysics, playheadIndexWave, playhead);
    recordingData->PlaySurfer(isPhysics, playheadIndexSurfer, playhead, ghostMode);
    // Whichever pass poses moves the playhead; the steps do unless the frames pose too.
    if (running && (!isPhysics || !updatePlayback)) playhead = HeatTime();
    const bool wavesDone = playheadIndexWave >= static_cast<int32_t>(recordingData->waveEvents.size());
    const bool surferDone = playheadIndexSurfer >= static_cast<int32_t>(recordingData->surferEvents.size());
    if (wavesDone && surferDone) isPlayback = false;
}

}  // namespace driftline

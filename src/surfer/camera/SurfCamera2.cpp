/*
 * Chooses which virtual camera is live and which of the two real cameras shows the run. The static
 * calls act on the instance that OnStart records, and changes of mode or tube state both end in
 * SelectCamera, which switches everything in allCameras_ together. OnStep and OnFrame do the
 * continuous work: they lift the camera clear of the water, steer the tube camera, run down the
 * shake and slow-motion timers and ease the lens.
 */
#include "surfer/camera/SurfCamera2.h"

#include "engine/camera/CameraNoise.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "ocean/WaveAnimation.h"
#include "ocean/WaveGenerator.h"
#include "ocean/curves/Intersection2d.h"
#include "surfer/body/Surfer.h"
#include "surfer/host/RunHost.h"

namespace driftline {
namespace {

constexpr float kShakeAmplitude = 0.15f;
constexpr float kLensResponse = 0.15f;  ///< Per frame.

// The tube's virtual camera rises over this range of heights as the wave's y scale grows over this range.
constexpr Vector2 kPipeFollowHeights{0.25f, 2};
constexpr Vector2 kPipeWaveScales{0.2f, 0.5f};

// The real one sits this share of the way from the surfer to the tube's end, and from its roof to its floor.
constexpr float kPipeCameraDepth = 0.8f;
constexpr float kPipeCameraDrop = 0.4f;
constexpr float kPipeCameraSettling = 0.95f;
constexpr float kLeastPipeElasticity = 0.2f;

/// The height between the water above and below `point`, or its own when it isn't between two surfaces.
float HeightInTube(Vector3 point, const Intersections2d& hits) {
    // The hits must be in ascending tRay order: the first positive one is the roof and the one
    // before it is the floor. With the roof 2 above the point and the floor 1 below, Lerp(2, -1,
    // 0.4) puts the result 0.8 above the point.
    const auto roof = std::ranges::find_if(hits, [](const Intersection2d& hit) { return hit.tRay > 0; });
    if (roof == hits.begin() || roof == hits.end()) return point.y;
    return point.y + Lerp(roof->tRay, std::prev(roof)->tRay, kPipeCameraDrop);
}

}  // namespace

REGISTER_COMPONENT(SurfCamera2)

void SurfCamera2::OnStart() {
    instance_ = this;
    thisCamera_ = GetComponent<Camera>();
    thisCamera_->depthTexture = true;
    surfer_ = Scenes::FindComponent<Surfer>();
    noise_ = gameplayCamera->GetComponent<CameraNoise>();
    defaultFOV_ = gameplayCamera->fieldOfView;
    // SelectCamera touches only the cameras in this list, so one left out could be chosen without
    // being switched on. The list has to be complete before the first SelectCamera call below.
    allCameras_ = {gameplayCamera, wipeoutCamera, trickCamera, pipeCamera, pipeWipeoutCamera, exitPipeCamera};
    allCameras_.insert(allCameras_.end(), celebrationCameras.begin(), celebrationCameras.end());
    SelectCamera(gameplayCamera);
    if (finalRenderImage) SetRenderTarget(RoundToInt(defaultRenderSize.x), RoundToInt(defaultRenderSize.y));
}

void SurfCamera2::SetRenderTarget(int width, int height) {
    const auto target = std::make_shared<RenderTexture>(width, height, 16);
    thisCamera_->targetTexture = actualPipeCamera->targetTexture = target;
    finalRenderImage->Object().SetActive(true);
    finalRenderImage->texture = target;
}

void SurfCamera2::SetMode(Mode mode, bool allowSlowMotion) {
    SurfCamera2* self = instance_;
    // Asking for the current mode again neither picks another celebration camera nor rolls for
    // slow motion a second time.
    if (!self || mode == self->mode_) return;
    self->SelectCamera(self->ChooseCamera(mode));
    if (mode == Mode::Trick && allowSlowMotion) self->BeginSlowMotion();
    // The exchange stores the new mode and yields the old one. Leaving a trick also clears a delay
    // that is still running; otherwise OnFrame would start slow motion after the trick had ended.
    if (std::exchange(self->mode_, mode) == Mode::Trick) {
        self->slowMotionDelayTimer_ = 0;
        self->surfer_->Run().SetSlowMotion(1);
    }
}

SurfCamera2::Mode SurfCamera2::GetMode() {
    return instance_ ? instance_->mode_ : Mode::Game;
}

void SurfCamera2::ShakeCamera(float strength, float time) {
    // A stronger but shorter request is dropped too: with 0.5 seconds left, one for 0.3 is
    // ignored, while one for 0.8 replaces both strength and time.
    if (!instance_ || time <= instance_->shakeTime_) return;
    instance_->shakeStrength_ = strength;
    instance_->shakeTime_ = time;
}

void SurfCamera2::SetPipeCamera(bool active) {
    if (!instance_ || active == instance_->pipeActive_) return;
    instance_->pipeActive_ = active;
    // The mode's camera stays the same, but its companion and the real camera in use depend on
    // pipeActive_, so they are worked out again.
    instance_->SelectCamera(instance_->currentCamera_);
}

bool SurfCamera2::IsPipeCameraEnabled() {
    return instance_ && instance_->pipeActive_;
}

void SurfCamera2::SetPipeCameraParameters(Vector3 pointSize) {
    if (!instance_) return;
    // A y scale of 0.35 is halfway from 0.2 to 0.5, which gives a follow height of 1.125.
    const float size = InverseLerp(kPipeWaveScales.x, kPipeWaveScales.y, pointSize.y);
    instance_->pipeCamera->followOffset.y = Lerp(kPipeFollowHeights.x, kPipeFollowHeights.y, size);
}

VirtualCamera* SurfCamera2::ChooseCamera(Mode mode) const {
    switch (mode) {
        case Mode::Wipeout: return wipeoutCamera;
        case Mode::Trick: return trickCamera;
        case Mode::Celebrate:
            return celebrationCameras.at(Random::Range(0, static_cast<int>(celebrationCameras.size())));
        case Mode::ExitPipe: return exitPipeCamera;
        default: return gameplayCamera;
    }
}

void SurfCamera2::SelectCamera(VirtualCamera* camera) {
    currentCamera_ = camera;
    const bool isInTube = pipeActive_ && camera == gameplayCamera;
    const bool isFall = camera == wipeoutCamera;
    const VirtualCamera* companion = isInTube                ? pipeCamera.Get()
                                     : isFall && pipeActive_ ? pipeWipeoutCamera.Get()
                                                             : nullptr;
    for (VirtualCamera* each : allCameras_) each->SetEnabled(each == camera || each == companion);

    // Full elasticity makes the next PlacePipeCamera jump straight to its target instead of
    // gliding from wherever the camera was last left.
    if (isInTube) pipeCameraElasticity_ = 1;
    // A fall keeps the real camera that was in use, so one that begins in the tube is still seen
    // from there until another camera is selected.
    if (isFall) return;
    thisCamera_->SetEnabled(!isInTube);
    actualPipeCamera->SetEnabled(isInTube);
}

void SurfCamera2::BeginSlowMotion() {
    if (Random::Value() > slowMotionProbability) return;
    slowMotionDelayTimer_ = slowMotionDelay;
    if (slowMotionDelay <= 0) surfer_->Run().SetSlowMotion(slowMotion);
}

void SurfCamera2::OnStep() {
    KeepAboveWater();
    if (actualPipeCamera->IsEnabled() && surfer_->HasWave()) PlacePipeCamera();
}

void SurfCamera2::OnFrame() {
    UpdateShake();
    KeepAboveWater();
    if (slowMotionDelayTimer_ > 0) {
        slowMotionDelayTimer_ -= Time::Delta();
        if (slowMotionDelayTimer_ <= 0) surfer_->Run().SetSlowMotion(slowMotion);
    }
    if (currentCamera_ == gameplayCamera) {
        gameplayCamera->fieldOfView = Lerp(gameplayCamera->fieldOfView, defaultFOV_, kLensResponse);
    }
}

void SurfCamera2::UpdateShake() {
    // Read before the countdown, so the frame that uses up the time still shakes and the next one
    // sets both gains to zero.
    const bool isShaking = shakeTime_ > 0;
    if (isShaking) shakeTime_ -= Time::UnscaledDelta();
    if (!noise_) return;
    noise_->amplitudeGain = isShaking ? kShakeAmplitude : 0;
    noise_->frequencyGain = isShaking ? shakeStrength_ : 0;
}

void SurfCamera2::KeepAboveWater() {
    if (minHeightOverWater <= 0 || !surfer_ || !surfer_->HasWave()) return;
    const Vector3 position = Object().Position();
    // Depth is negative above the water. A camera 0.3 above it with a minimum of 0.5 falls short
    // by 0.2 and is raised by that much; one that is high enough is never lowered.
    const float shortfall = surfer_->GetDepth(position) + minHeightOverWater;
    if (shortfall > 0) Object().SetPosition(position + kUp * shortfall);
}

void SurfCamera2::PlacePipeCamera() {
    const WaveGenerator& wave = *surfer_->ocean;
    Vector3 target =
        Lerp(surfer_->PipeCentre(surfer_->waveT), surfer_->PipeCentre(wave.WaveFinal()->pipeRange.y), kPipeCameraDepth);
    SceneObject& camera = actualPipeCamera->Object();
    if (const std::optional<Intersections2d> hits = wave.RaycastAll(target, kUp)) {
        target.y = HeightInTube(target, *hits);
        camera.SetPosition(Lerp(camera.Position(), target, pipeCameraElasticity_));
    }
    const Quaternion towardSurfer = LookRotation(surfer_->Position() - camera.Position());
    camera.SetRotation(Slerp(camera.Rotation(), towardSurfer, pipeCameraElasticity_));
    // Shrinks by 5% a step and reaches the floor of 0.2 on the 32nd, after which each step covers
    // a fifth of the remaining gap.
    pipeCameraElasticity_ = std::max(pipeCameraElasticity_ * kPipeCameraSettling, kLeastPipeElasticity);
}

}  // namespace driftline

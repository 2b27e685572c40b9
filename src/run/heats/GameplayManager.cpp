/*
 * Sets a stage up and drives it. OnCreate registers the instance, takes the wave, light and star
 * settings from the hub and starts the first wave's sequence; OnStart does the work that relies on
 * other components having been made. OnStep then advances the wave clock, the heat timer, slow
 * motion and open tricks at the physics rate, while OnFrame sees to mirroring, the showtime meter
 * and the back key. spotData_ is set only when a hub with spot data was found, which is why
 * OnStart uses the hub without another test wherever spotData_ is set.
 */
#include "run/heats/GameplayManager.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/TextLabel.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "framework/screen/QKCamerasManager.h"
#include "ocean/WaveGenerator.h"
#include "run/ghost/PlaybackManager.h"
#include "run/ghost/RecordManager.h"
#include "run/hub/GameManager.h"
#include "run/hud/IngameUIManager.h"
#include "run/hud/ObjectivesUI.h"
#include "run/spots/SpotsPresentation.h"
#include "run/spots/SurfSpotData.h"
#include "run/spots/WaveScenario.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkManager.h"
#include "services/sound/SoundManager.h"
#include "surfer/body/Surfer.h"
#include "surfer/camera/SurfCamera2.h"
#include "surfer/control/SurfControllerNew.h"

namespace driftline {
namespace {

constexpr float kAmbientFadeSeconds = 1;
// Matches no index in ActivateLight, so all the lights go off.
constexpr int kNoLight = -1;

}  // namespace

REGISTER_COMPONENT(GameplayManager, HeatContinueButtonPressed)

void GameplayManager::OnCreate() {
    // A second manager leaves before it changes anything shared. Its initialFixedTimestep_ stays
    // 0, which tells OnDestroy that there is nothing to restore.
    if (instance_) {
        Destroy(Object());
        return;
    }
    instance_ = this;
    initialFixedTimestep_ = Time::StepLength();
    ActivateLight(kNoLight);
    // A reference set in the scene wins; only an empty one is searched for.
    if (!surfer) surfer = Scenes::FindComponent<Surfer>();
    if (!recorder) recorder = GetComponentInChildren<RecordManager>();
    if (!playback) playback = GetComponentInChildren<PlaybackManager>();
    if (!debug && GameManager::Instance()) TakeStageSettings();

    waveMeshStartPoint_ = water->Object().Position();
    water->renderColors = displayColors;
    water->UseMaterials(displayColors ? vertexColorMaterial : material, farWavesMaterial);
    water->UpdateMaterial(true);
    // The first wave has nothing to fade out from, so the screen starts black. Storing the
    // sequence in restartCR_ keeps the heat timer still until that wave starts.
    fader->color = kBlack;
    restartCR_ = StartSequence(WaitStartWave(true));
}

void GameplayManager::TakeStageSettings() {
    const GameManager& hub = *GameManager::Instance();
    // Without spot data the run keeps the wave set on the component and lights the first light.
    // spotData_ stays empty, which later turns off the best score, the career stars and the
    // upload.
    if (!hub.spotsData) {
        ActivateLight(0);
        return;
    }
    const LevelInfo& stage = hub.GetCurrentLevelInfo();
    spotData_ = hub.GetSurfSpotData();
    const SurfSpotData& spot = *spotData_;

    wave = stage.waveType;
    // One of the two always applies, so the component's own scale, variation and stretch never
    // survive a hub with spot data.
    waveScale = stage.overrideScale ? stage.waveScale : spot.waveScale;
    waveScaleVariation = stage.overrideScale ? stage.waveScaleVariation : spot.waveScaleVariation;
    waveStretch = stage.overrideScale ? stage.waveStretch : spot.waveStretch;
    // The component's value stays unless it is overridden, and the stage comes after the spot so
    // that it wins. The stage has no separate flag for this value: it comes with overrideScale.
    if (spot.overrideTimescaleZ) timeScaleZ = spot.timeScaleZ;
    if (stage.overrideScale) timeScaleZ = stage.timeScaleZ;
    // The same order: a distance of 100 becomes 80 if the spot asks for 80, and 60 if the stage
    // then asks for 60.
    if (spot.overrideStartDistance) initialSurferStartDistance = spot.startDistance;
    if (stage.overrideStartDistance) initialSurferStartDistance = stage.startDistance;
    // A stage without a day time keeps the lights as OnCreate left them, all off.
    if (stage.dayTime) ActivateLight(static_cast<int>(stage.dayTime->activeLight));
    objectives_ = StarObjectives(stage.starRequirements);
}

// The texture keeps the run's picture at its resolution on any window. When the window has that size, the cameras
// draw straight to it instead, which spares a copy of the whole screen every frame.
void GameplayManager::SetupRenderTarget() {
    if (!rtImage) return;
    SurfCamera2* director = SurfCamera2::Instance();
    if (!director) {
        Log::Error("Can't find camera for render target setup!");
        return;
    }
    if (QKCamerasManager* screens = QKCamerasManager::Instance()) screens->CalculateScreenSizes();
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    // The height is fixed and the width follows the window's shape. With 1280 x 720 set and a 2400
    // x 1080 window, the aspect of 2.22 over 1.78 stretches 1280 to 1600, for a texture of 1600 x
    // 720.
    const glm::ivec2 size(RoundToInt(rtResolution.x * (aspect / (rtResolution.x / rtResolution.y))),
                          static_cast<int>(rtResolution.y));
    if (size == Screen::WindowSize()) return;
    const auto target = std::make_shared<RenderTexture>(size.x, size.y, rtDepth);
    target->name = "Gameplay Render Target";
    // Every camera of the run, the finger trail's too: the picture covers whatever is drawn to the screen.
    for (Camera* camera : Scenes::Root().GetComponentsInChildren<Camera>(true)) {
        // A camera that already draws into a texture of its own keeps it.
        if (!camera->targetTexture) camera->targetTexture = target;
    }
    rtImage->texture = target;
    rtImage->Object().SetActive(true);
}

// A left is shown as the right that it is played as. The spot's scenery may say that the stage is a left after set-up.
void GameplayManager::MirrorCameras() const {
    SurfCamera2* director = SurfCamera2::Instance();
    if (!director) return;
    // The tube has its own camera, so both are set; otherwise the picture would flip on entering
    // or leaving the tube. Either may be missing.
    for (Camera* camera : {director->GetComponent<Camera>(), director->actualPipeCamera.Get()}) {
        if (camera) camera->mirrored = surfToLeft;
    }
}

void GameplayManager::OnStart() {
    if (spotData_ && !NetworkManager::Instance()) {
        // Opened on its own, the scene is announced only a frame from now.
        if (SpotsPresentation* spots = GameManager::Instance()->GetSpotsPresentation()) {
            spots->UpdateSettingsRealTime(*spotData_);
        }
    } else if (spotData_) {
        AnalyticsManager::RegisterLevel(spotData_->spotName, spotData_->spotIndex,
                                        GameManager::Instance()->currentSpotStage, true, false);
    }
    // The camera director and the background waves may be made after this one.
    SetupRenderTarget();
    if (spotData_) {
        for (WaveScenario* scenario : Scenes::FindComponents<WaveScenario>()) scenario->spotData = spotData_;
    }
    // Stars met in an earlier run that never reached its end must not be committed with this
    // one's.
    if (LevelState* state = StageState()) state->ResetTempStars();
    playerBestMove = {.score = 0};
    // Lets the display drop the score of a move that openTricks_ discards, which no EndScoreUI
    // call will ever close.
    openTricks_.onDiscard = [this](const ExecutedTrick& trick) { ui->DropScoreUI(trick); };
    ui->objectivesUI->UpdateObjectives(true);
    ui->objectivesUI->HideObjectives();
    ui->objectivesUI->ShowObjectives(kObjectivesSeconds);
    water->SetTime(0);
    for (const AssetRef<SoundDef>& sound : ambientSounds) SoundManager::FadeIn(sound, kAmbientFadeSeconds);
}

void GameplayManager::OnStep() {
    const float step = Time::StepLength();
    // With the clock stopped, heat time stands still, but the wave is still moved, slow motion
    // still eases and open tricks still expire.
    if (clock_.isRunning) {
        StepWaveClock(step);
        StepHeatTimer(step);
    }
    MoveWave(step);
    StepSlowMotion(step);
    openTricks_.Expire(Time::Now());
}

void GameplayManager::OnFrame() {
    MirrorCameras();
    // The meter drains only while the heat has time left, so it isn't used up behind the results
    // panel.
    if (heatTimeRemaining > 0) UpdateShowTime();
    if (Input::WasPressed(Key::Back)) Service<Device>().quitRequested = true;
}

// Time scale and step length outlive the scene, and a run may be left in slow motion.
void GameplayManager::OnDestroy() {
    if (initialFixedTimestep_ == 0) return;
    Time::SetScale(1);
    Time::SetStepLength(initialFixedTimestep_);
}

void GameplayManager::ActivateLight(int index) {
    for (int i = 0; i < std::ssize(lights); ++i) lights[i]->Object().SetActive(i == index);
}

// Callers test for null, so a run without a hub can be played but keeps no stars and no best
// score.
LevelState* GameplayManager::StageState() {
    GameManager* hub = GameManager::Instance();
    return hub ? hub->GetCurrentLevelState() : nullptr;
}

void GameplayManager::RegisterEvent(std::string_view eventName) {
    AnalyticsManager::RegisterEvent(eventName);
}

void GameplayManager::RegisterEventWithFloat(std::string_view eventName, float extraData) {
    AnalyticsManager::RegisterEventWithFloat(eventName, extraData);
}

void GameplayManager::PlaySound(std::string_view soundName) {
    SoundManager::Play(soundName);
}

}  // namespace driftline

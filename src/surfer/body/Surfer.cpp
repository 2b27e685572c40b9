/*
 * Sets the surfer up, puts him back at the start of a ride and runs the fixed step that the other
 * parts of the class hang on. Setup finds the animator, wake, foam and HUD; ResetSurfer restores
 * the riding state and starts paddling. Each step binds the wave, moves the body according to
 * surfMode, and then measures the motion that resulted. Without a wave the step stops right after
 * the binding.
 */
#include "surfer/body/Surfer.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "ocean/WaveAnimation.h"
#include "ocean/WaveGenerator.h"
#include "ocean/water_fx/FoamFan.h"
#include "ocean/water_fx/Wake.h"
#include "ocean/water_fx/WakeTrail.h"
#include "surfer/camera/SurfCamera2.h"
#include "surfer/control/SurfControllerNew.h"
#include "surfer/host/RunHost.h"
#include "surfer/host/SurferAvatar.h"
#include "surfer/host/SurferHud.h"
#include "surfer/tricks/SurfTrick.h"

namespace driftline {
namespace {

constexpr float kStartSpeedX = -2;
constexpr float kStartIntoSweetSpot = 0.04f;  ///< Wave time.
constexpr float kBehindCrestMargin = 0.1f;

}  // namespace

REGISTER_COMPONENT(Surfer)

void Surfer::OnCreate() {
    SetDefaults();
    if (trickAnimator) trickAnimator->Object().SetActive(false);
}

void Surfer::Setup(const CharacterPrefs* prefs) {
    sc = GetComponent<SurfControllerNew>();
    // The look is built once: a later call, such as the one from OnStart without prefs, keeps the
    // avatar already found.
    if (!customizedObject) {
        customizedObject = GetComponentInChildren<SurferAvatar>();
        if (customizedObject && prefs) customizedObject->BuildOverride(*prefs);
    }
    animator = customizedObject ? customizedObject->CurrentAnimator() : GetComponentInChildren<Animator>();

    if (!wake_) {
        wake_ = Scenes::FindComponent<WakeTrail>();
        wakePipe_ = Scenes::FindComponent<Wake>();
        // Without a WakeTrail, any other kind of wake in the scene takes its place.
        if (!wake_) wake_ = Scenes::FindComponent<WakeBase>();
    }
    for (FoamFan* fan : GetComponentsInChildren<FoamFan>()) {
        if (fan->emitterName == "Right") rightFoam_ = fan;
        if (fan->emitterName == "Left") leftFoam_ = fan;
    }
    SetFoamStrength(0);

    if (!rotationTarget) rotationTarget = Object();
    pipeUIValue = kPipeGaugeHidden;
    inGameUI_ = Scenes::FindComponent<SurferHud>();
}

// Looked up on first use and then kept. The scene must hold a RunHost, since the result is
// dereferenced unchecked.
RunHost& Surfer::Run() const {
    if (!run_) run_ = Scenes::FindComponent<RunHost>();
    return *run_;
}

void Surfer::ResetSurfer() {
    // Until IsAnimating() holds, the reset puts itself off by a frame and tries again; nothing
    // below has run by then.
    if (!IsAnimating()) {
        StartSequence(ResetSurferDelayed());
        return;
    }
    sc->ResetController();
    speedX = kStartSpeedX;
    ocean = WaveGenerator::GetPlayableWave();
    surfMode = SurfMode::LieOnBoard;
    lastGrabType = GrabMode::None;
    SetPreparePipe(false);
    ResetAnimator();

    EnableSurfboardFakeAlpha(true);
    SetFoamStrength(0);
    SetHandInWaterFX(false);
    if (floatingEffect) floatingEffect->SetActive(false);
    SurfCamera2::SetPipeCamera(false);
    SurfCamera2::SetMode(SurfCamera2::Mode::Game);
    if (SceneObject* board = customizedObject ? customizedObject->CurrentBoardObject() : nullptr) {
        board->SetActive(true);
    }
    Destroy(fall.ragdollBoard.Get());
    wakeEnable = true;
    // Without a wave there is nowhere to place him, so the position, the motion record and the
    // paddling are left as they were.
    if (!HasWave()) return;

    ResetSurferPos();
    // Makes the last tube exit lie endlessly far in the past, so no time since it can count as
    // recent.
    tube.pipeExitTime = -kFloatMax;
    // Has to follow the repositioning: starting from the new place keeps the next step from
    // measuring the jump as a huge velocity. The fields not named here return to their defaults.
    motion = {.lastSurferPos = Position(), .lastSurferRotation = Pivot().Rotation()};
    // Ends the paddling of an earlier reset, so that two sequences never run side by side.
    StopSequence(paddleCR_);
    paddleCR_ = StartSequence(PaddleCR());
}

Sequence Surfer::ResetSurferDelayed() {
    co_await Wait::Frame();
    ResetSurfer();
}

void Surfer::ResetAnimator() {
    animator->SetTrigger("LieOnBoard");
    for (const char* layer : {"SurfLeanForward", "SurfLeanBack", "SurfRight", "SurfLeft"}) {
        animator->SetLayerWeight(animator->LayerIndex(layer), 0);
    }
    // Clears triggers still pending from the last ride, which could otherwise pull the animator
    // out of the lying pose.
    for (const char* trigger : {"Surf", "WarmUp01", "WarmUp02", "WarmUp03", "WarmUp04", "SurfToLie", "Wipeout",
                                "Wipeout02", "PaddleLeft", "PaddleLeftRight"}) {
        animator->ResetTrigger(trigger);
    }
    animator->SetBool("Trick_IsAir", false);
    animator->SetInteger("Trick", -1);
    animator->SetInteger("Celebration", 0);
    springs.handInWaterValue.Set(0);
}

void Surfer::ResetSurferPos() {
    // Current and desired distance start equal, so there is no gap to steer across at first.
    currentCrestDistance = desiredCrestDistance = InitialCrestDistance();
    waveT = ocean->WaveFinal()->sweetSpotStart + kStartIntoSweetSpot;
    // Needs the distance and waveT set just above: the crest point at that wave time, moved down
    // the face by the distance.
    Object().SetPosition(ocean->GetCrest(waveT) + kRight * currentCrestDistance);
    if (surferSpawnPos) Pivot().SetRotation(surferSpawnPos->Rotation());
}

void Surfer::OnStep() {
    BindOcean();
    if (!HasWave()) return;
    // Hidden anew each step, before the mode runs, so the gauge shows only if something sets it
    // later in the same step.
    pipeUIValue = kPipeGaugeHidden;
    StepMode();
    // Comes after StepMode so that the measured velocity includes this step's move.
    MeasureMotion();
    UpdateFoamFan();
    StepTrick();
    TimeBehindCrest();
}

/// The water's pattern is shifted by the wave's travel, so that it stays put in the world.
void Surfer::BindOcean() {
    if (!ocean) {
        ocean = WaveGenerator::GetPlayableWave();
    } else if (const AssetRef<Material>& water = ocean->material) {
        // Only the x offset follows the wave; y keeps its value.
        water->SetTextureOffset("_MainTex", {ocean->Object().Position().x, water->GetTextureOffset("_MainTex").y});
    }
}

void Surfer::StepMode() {
    switch (surfMode) {
        // Lying and aerial modes return early and so skip the hand update after the switch, which
        // the other modes share.
        case SurfMode::LieOnBoard: StepLieOnBoard(); return;
        case SurfMode::Aerial: SetHandInWaterFX(false); return;
        case SurfMode::Surfing:
        case SurfMode::FinishedHeat: StepSurfing(); break;
        case SurfMode::Pipe: StepPipe(); break;
        case SurfMode::Wipeout: StepWipeout(); break;
    }
    UpdateHandInWaterFX(false);
}

void Surfer::MeasureMotion() {
    // Flattens the old heading, so that pitch and roll do not count as turning.
    const Vector3 lastHeading = Normalized(ProjectOnPlane(motion.lastSurferRotation * kForward, kUp));
    // Derived from the places themselves, whatever moved him: 0.2 in a step of 0.02 gives 10. The
    // stored values must be read here before they are overwritten below.
    motion.computedSurferVelocity = (Position() - motion.lastSurferPos) / Time::StepLength();
    motion.computedSurferAngularVelocity = SignedAngle(lastHeading, ForwardXZ(), kUp) / Time::StepLength();
    motion.lastSurferPos = Position();
    motion.lastSurferRotation = Pivot().Rotation();
}

void Surfer::TimeBehindCrest() {
    // The vector points from surfer to crest, so a positive x means he is behind it; the first 0.1
    // is tolerated.
    if (GetVectorToCrest().x > kBehindCrestMargin) {
        motion.behindCrestTime += Time::StepLength();
        // Weighted by how far he faces away from the face: a forward x of -0.5 adds half the step,
        // and a positive one adds nothing.
        motion.behindCrestTimeFactor += Time::StepLength() * Clamp01(-Pivot().Forward().x);
    } else {
        // Only the plain time starts over here; the weighted sum is kept and goes on growing at
        // the next crossing.
        motion.behindCrestTime = 0;
    }
}

}  // namespace driftline

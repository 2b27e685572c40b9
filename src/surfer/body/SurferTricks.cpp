/*
 * Runs one trick at a time and moves the surfer's state into and out of the air. RunTrick starts
 * an outer sequence, trickCR_, which starts the trick's own, actualTrickCR_, waits for it and then
 * wraps up. StopTrick does the wrap-up from outside when StepTrick, a new trick or AbandonTrick
 * cuts a trick short. The aerial methods set animator flags, and Land puts an airborne surfer back
 * on the face.
 */
#include "surfer/body/Surfer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "surfer/control/SurfControllerNew.h"
#include "surfer/host/RunHost.h"
#include "surfer/tricks/Aerial.h"
#include "surfer/tricks/AnimatorSurferInterface.h"

namespace driftline {
namespace {

constexpr float kLandingSpray = 2;
constexpr float kLandingSpraySeconds = 0.5f;

}  // namespace

bool Surfer::RunTrick(std::string_view name) {
    for (const AssetRef<SurfTrick>& trick : tricks) {
        if (trick->name == name) return RunTrick(trick);
    }
    return false;
}

bool Surfer::RunTrick(const AssetRef<SurfTrick>& trick) {
    if (trickCR_) {
        if (!currentTrick->canInterrupt) return false;
        Log::Warning("Stopping trick {} for {}", currentTrick->name, trick->name);
        StopTrick();
    }
    if (surfMode == SurfMode::FinishedHeat || !trick->CanRun(*this)) return false;

    currentTrick = trick;
    moveToLane = false;
    SetupTrickOverrides(*trick);
    trickCR_ = StartSequence(RunTrickCR(trick));
    return true;
}

// The trick is taken by value so that the coroutine holds its own reference across the wait,
// whatever happens to the caller's.
Sequence Surfer::RunTrickCR(AssetRef<SurfTrick> trick) {
    actualTrickCR_ = StartSequence(trick->RunTrick(*this));
    co_await actualTrickCR_;
    actualTrickCR_.Clear();
    trick->WrapupTrick(*this);
    currentTrick = nullptr;
    trickCR_.Clear();
    SetDefaults();
}

void Surfer::StepTrick() {
    if (currentTrick) currentTrick->FixedUpdateTrick(*this);
    // Tested again because FixedUpdateTrick may itself have ended the trick.
    if (currentTrick && !currentTrick->ShouldContinueToRun(*this)) StopTrick();
}

void Surfer::StopTrick() {
    if (!trickCR_) return;
    Log::Trace("Stop trick");
    currentTrick->WrapupTrick(*this);
    // The outer sequence goes first: it waits on the inner one and would wrap up a second time if
    // it resumed. Each handle is emptied before its sequence is stopped, so a nested StopTrick
    // returns at once.
    StopSequence(std::exchange(trickCR_, {}));
    StopSequence(std::exchange(actualTrickCR_, {}));
    currentTrick = nullptr;
}

/// For a surfer who has left the face, and must not be launched from where he is now.
void Surfer::AbandonTrick() {
    StopTrick();
    if (animator) animator->SetBool("Trick_Launch", false);
    if (sc) sc->CancelMove();
}

bool Surfer::IsTrick(std::string_view trick) const {
    // Matches any part of the name, case included: "Air" finds "BigAir", and an empty string finds
    // whichever trick is running.
    return currentTrick && currentTrick->name.find(trick) != std::string::npos;
}

void Surfer::SetDefaults() {
    rotationParams = defaultRotationParams;
    pitchParams = defaultPitchParams;
    rollParams = defaultRollParams;
}

void Surfer::SetupTrickOverrides(const SurfTrick& trick) {
    rotationParams = trick.overrideRotationParams ? trick.rotationParams : defaultRotationParams;
    pitchParams = trick.overridePitchParams ? trick.pitchParams : defaultPitchParams;
    rollParams = trick.overrideRollParams ? trick.rollParams : defaultRollParams;
}

void Surfer::SetupTrickAnimator(const AssetRef<AnimatorController>& controller) {
    if (!trickAnimator) return;
    if (auto* bridge = trickAnimator->GetComponent<AnimatorSurferInterface>()) bridge->ResetInterface();
    trickAnimator->SetController(controller);
    trickAnimator->Rebind();
    // This flag is also what IsPlayingTrickAnimation reads, so it is set only once the new
    // controller is bound.
    trickAnimator->Object().SetActive(true);
}

bool Surfer::IsPlayingTrickAnimation() const {
    return trickAnimator && trickAnimator->Object().IsActiveSelf();
}

void Surfer::SetManualRotations(bool rotX, bool rotY, bool rotZ, Quaternion rotation) {
    if (!rotX && !rotY && !rotZ) return;
    // Takes just the chosen axes from the rotation: with rotY alone, angles of (10, 20, 30) and
    // (1, 2, 3) give (10, 2, 30).
    Pivot().SetEulerAngles(glm::mix(Pivot().EulerAngles(), ToEuler(rotation), glm::bvec3(rotX, rotY, rotZ)));
}

void Surfer::PrepareLaunch(int trickIndex) {
    animator->SetInteger("Trick", trickIndex);
    animator->SetBool("Trick_Launch", true);
}

void Surfer::RunAerial(int trickIndex) {
    lastGrabType = GrabMode::None;
    SetPreparePipe(false);
    animator->SetInteger("Trick", trickIndex);
    animator->SetBool("Trick_Launch", false);
    animator->SetBool("Trick_IsAir", true);
}

void Surfer::AerialEnd() {
    animator->SetBool("Trick_IsAir", false);
}

void Surfer::Land() {
    if (surfMode != SurfMode::Aerial) return;
    // HoldGrab rather than SetGrab, which would ignore the release unless an Aerial trick of the
    // plain type were still current.
    HoldGrab(GrabMode::None);
    AerialEnd();
    currentCrestDistance = desiredCrestDistance = GetDistanceToCrest();
    waveT = GetWaveT(Position().z);
    velocity.z = 0;
    aerialRotation = 0;
    surfMode = SurfMode::Surfing;
    for (SpringVariable* foam : {&springs.leftFoamStrength, &springs.rightFoamStrength}) {
        foam->SetTargetValue(kLandingSpray);
        foam->LockTarget(kLandingSpraySeconds);
    }
    Run().PlaySound("Splash");
}

void Surfer::SetGrab(GrabMode newGrab) {
    // The cast of a null pointer gives null, so having no current trick counts as not flying.
    const bool isFlying = surfMode == SurfMode::Aerial && dynamic_cast<const Aerial*>(currentTrick.get());
    if (isFlying && aerialType == AerialType::Aerial) HoldGrab(newGrab);
}

void Surfer::HoldGrab(GrabMode newGrab) {
    // Only a release is remembered. Going straight from Front to Back leaves lastGrabType alone,
    // and RunAerial clears it for the next flight.
    if (newGrab == GrabMode::None && grab != GrabMode::None) lastGrabType = grab;
    grab = newGrab;
    animator->SetBool("Aerial_FrontGrab", grab == GrabMode::Front);
    animator->SetBool("Aerial_BackGrab", grab == GrabMode::Back);
}

}  // namespace driftline

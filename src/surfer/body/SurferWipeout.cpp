/*
 * Plays out a fall, from the moment of losing the board to floating in the water. Wipeout switches
 * surfMode, records the fall's reason, time and heading in the shared fall state, throws a loose
 * copy of the board and asks for a new wave. StepWipeout then turns the body, brings it to the
 * surface and lets SplashWhenHeadGoesUnder fire its splash once per fall.
 */
#include "surfer/body/Surfer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "ocean/WaveGenerator.h"
#include "ocean/water_fx/WakeBase.h"
#include "surfer/body/RagdollBoard.h"
#include "surfer/camera/SurfCamera2.h"
#include "surfer/host/RunHost.h"
#include "surfer/host/SurferAvatar.h"
#include "surfer/host/SurferHud.h"

namespace driftline {
namespace {

constexpr float kNewWaveDelay = 4;
constexpr float kTubeBreakDepth = -5;  ///< World y.
constexpr float kFallSeconds = 0.5f;   ///< Before the water takes hold of the body.
constexpr float kRiseSpeed = 3;
constexpr float kTurnResponse = 0.05f;  ///< Per step.
constexpr float kLeastBoardLift = 0.25f;
// The head splashes as it sinks past the first depth or, after a broken tube, rises past the second.
constexpr float kSinkSplashDepth = 0.1f;
constexpr float kRiseSplashDepth = 0.25f;

const char* FallTrigger(WipeoutReason reason) {
    switch (reason) {
        case WipeoutReason::NoFall: return nullptr;
        case WipeoutReason::AerialFail: return "Wipeout03";
        case WipeoutReason::HitHead:
        case WipeoutReason::OutsidePipeFail:
        case WipeoutReason::TeleportedToTopOfWave: return "Wipeout02";
        default: return "Wipeout";
    }
}

}  // namespace

void Surfer::Wipeout(WipeoutReason reason) {
    // Falls start from Surfing alone, so a caller in another mode must set that first, as
    // BreakPipe does through DisablePipe. A second call during a fall does nothing.
    if (surfMode != SurfMode::Surfing) return;
    Log::Info("Wipeout: {}", EnumName(reason));
    ++Run().wipeoutCounter;
    // Changed before AbandonTrick, so that a wipeout asked for by the trick's wrap-up is ignored.
    surfMode = SurfMode::Wipeout;
    fall = {.wipeoutType = reason, .wipeoutTime = Time::Now(), .wipeoutVector = ForwardXZ(), .ragdollBoard = {}};
    AbandonTrick();

    if (const char* trigger = FallTrigger(reason)) animator->SetTrigger(trigger);
    // The collapsed tube puts him deep under water, and StepWipeout lifts him from there.
    if (reason == WipeoutReason::InsidePipeFail_Break)
        Object().SetPosition({Position().x, kTubeBreakDepth, Position().z});
    if (waterSplash) waterSplash->Object().SetActive(false);
    SetPreparePipe(false);
    if (inGameUI_) inGameUI_->EnableTapToExitPipe(false);
    EnableSurfboardFakeAlpha(false);
    SetHandInWaterFX(false);
    SurfCamera2::SetMode(SurfCamera2::Mode::Wipeout);
    ThrowBoard();
    if (wakePipe_) wakePipe_->Clear();
    Run().NewWave(false, kNewWaveDelay);
}

void Surfer::ThrowBoard() {
    SceneObject* board = customizedObject ? customizedObject->CurrentBoardObject() : nullptr;
    if (!board) return;
    // Copied before the original is deactivated, with no parent, so that it starts in the same
    // pose but moves on its own.
    fall.ragdollBoard = Clone(*board, nullptr, Pose{board->Position(), board->Rotation()});
    board->SetActive(false);

    RagdollBoard& loose = fall.ragdollBoard->AddComponent<RagdollBoard>();
    loose.velocity = motion.computedSurferVelocity;
    // The board is thrown upwards whichever way he was moving: -2 becomes 2, and 0.1 is raised to
    // 0.25.
    loose.velocity.y = std::max(std::abs(loose.velocity.y), kLeastBoardLift);
    loose.surfer = this;
}

void Surfer::StepWipeout() {
    Pivot().SetRotation(Slerp(Pivot().Rotation(), LookRotation(fall.wipeoutVector), kTurnResponse));
    const Vector3 position = Position();
    if (wipeoutCameraTarget) wipeoutCameraTarget->SetPosition({position.x, ocean->GetY(position, -kUp), position.z});
    if (Time::Now() - fall.wipeoutTime <= kFallSeconds) return;

    SplashWhenHeadGoesUnder();
    const Vector3 afloat = MakeBoardFloat(position);
    // From below he rises at a fixed speed; at or above the floating height he is set on the water
    // at once, and follows it from then on.
    if (position.y < afloat.y) {
        Object().SetPosition(position + kUp * kRiseSpeed * Time::StepLength());
    } else {
        Object().SetPosition(afloat);
        if (floatingEffect) floatingEffect->SetActive(true);
    }
}

void Surfer::SplashWhenHeadGoesUnder() {
    if (fall.wipeoutHasFallenInWater || !HeadMountpoint()) return;
    const Vector3 head = HeadMountpoint()->Position();
    const float depth = GetDepth(head);
    const bool isRising = fall.wipeoutType == WipeoutReason::InsidePipeFail_Break;
    // Depth is positive under water. A sinking head splashes once it is deeper than 0.1, while one
    // coming up from a broken tube waits until it is less than 0.25 deep.
    if (isRising ? depth >= kRiseSplashDepth : depth <= kSinkSplashDepth) return;

    fall.wipeoutHasFallenInWater = true;
    if (waterSplash) {
        waterSplash->Object().SetPosition(head);
        waterSplash->Object().SetActive(true);
        waterSplash->Play();
    }
    if (waterSplashPrefab) Instantiate(*waterSplashPrefab, nullptr, Pose{head, {}});
}

}  // namespace driftline

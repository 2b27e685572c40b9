/*
 * Ends a heat with a celebration once the surfer is riding upright with no trick in progress.
 * EnableCelebration starts a waiting sequence, which takes over the surf mode and the camera and
 * then starts the celebration itself. That one steers clear of the crest, turns the board, plays
 * an animation under altered wake settings and asks the run for a new wave. The two stored handles
 * mark which stage is running, so a repeated request starts nothing twice.
 */
#include "surfer/body/Surfer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "ocean/water_fx/WakeTrail.h"
#include "surfer/camera/SurfCamera2.h"
#include "surfer/host/RunHost.h"
#include "surfer/host/SurferAvatar.h"
#include "surfer/tricks/SurfTrick.h"

namespace driftline {
namespace {

constexpr float kSafeCrestDistance = 8;
constexpr float kGlideSpray = 0.5f;
constexpr float kWakeSpeedZ = -2.5f;
constexpr float kAnimationDone = 0.9f;  ///< Normalized time.
constexpr float kAnimationTimeout = 2;
constexpr float kRestSeconds = 2;

}  // namespace

void Surfer::EnableCelebration(bool enable) {
    if (!enable) {
        animator->SetInteger("Celebration", 0);
    } else if (!enableCelebrationCR_ && !celebrateCR_) {
        enableCelebrationCR_ = StartSequence(EnableCelebrationCR());
    }
}

Sequence Surfer::EnableCelebrationCR() {
    for (;;) {
        if (currentTrick && currentTrick->CanFinish()) StopTrick();
        // The animator lags behind a fall or a tube ride that has just begun, so the mode is asked too.
        if (!currentTrick && surfMode == SurfMode::Surfing && IsInAnimationState({"SurfingBlend"})) break;
        co_await Wait::Frame();
    }
    moveToLane = false;
    SetPreparePipe(false);
    animator->SetBool("LoseBalance", false);
    // In this mode StepSurfing still places the board but no longer advances it across the wave,
    // which is why CelebrateCR makes that call itself.
    surfMode = SurfMode::FinishedHeat;
    SetFoamStrength(kGlideSpray);
    SurfCamera2::SetMode(SurfCamera2::Mode::Celebrate);
    enableCelebrationCR_.Clear();
    celebrateCR_ = StartSequence(CelebrateCR());
}

Sequence Surfer::CelebrateCR() {
    const Vector3 towardShore = Normalized(Vector3(0.5f, 0, 1));
    // The heading has a positive x, so the distance grows until it reaches 8; a surfer already
    // that far out skips the loop.
    while (currentCrestDistance < kSafeCrestDistance) {
        desiredForward = towardShore;
        AdvanceAcrossWave();
        co_await Wait::Step();
    }
    // A dot product of 0.99 is about 8 degrees off, and the heading must stay that close for a
    // quarter of a second.
    SequenceHandle part = PointTo(towardShore, 0.99f, 0.25f);
    co_await part;
    desiredForward = Pivot().Forward();

    // The cast gives null for another kind of wake; then nothing is changed here or restored
    // below.
    const Ref<WakeTrail> trail = dynamic_cast<WakeTrail*>(wake_.Get());
    const bool wasModulated = trail && std::exchange(trail->modulateWaterVelocityWithDirectionZ, false);
    const float wakeSpeedZ = trail ? std::exchange(trail->additionalVelocity.z, kWakeSpeedZ) : 0;
    part = StartSequence(PlayCelebrationCR());
    co_await part;
    co_await Wait::Seconds(kRestSeconds);
    if (trail) {
        trail->modulateWaterVelocityWithDirectionZ = wasModulated;
        trail->additionalVelocity.z = wakeSpeedZ;
    }
    Run().NewWave(true, 0);
    celebrateCR_.Clear();
}

/// The odd celebrations are a man's, the even ones a woman's.
Sequence Surfer::PlayCelebrationCR() {
    // The choice is between 1 and 3, or 2 and 4; with no customized object it is 1 or 3.
    const int first = !customizedObject || customizedObject->IsMale() ? 1 : 2;
    animator->SetInteger("Celebration", Random::Range(0, 100) < 50 ? first : first + 2);
    for (const float start = Time::Now(); !IsCelebrationOver(Time::Now() - start);) co_await Wait::Frame();
    animator->SetInteger("Celebration", 0);
}

bool Surfer::IsCelebrationOver(float elapsed) const {
    const bool isPlaying = IsInAnimationState({"Celebrate_01", "Celebrate_02", "Celebrate_03", "Celebrate_04"});
    // The two seconds count only while no celebration state is active, so a state that is never
    // entered can't hold up the sequence. Once one plays, its own progress decides, however long
    // the clip.
    return isPlaying ? animator->CurrentState(0).normalizedTime > kAnimationDone : elapsed > kAnimationTimeout;
}

}  // namespace driftline

#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "pilot/rider/Rider.h"
#include "run/heats/GameplayManager.h"
#include "run/hud/AerialUI.h"
#include "run/hud/IngameUIManager.h"
#include "surfer/body/Surfer.h"
#include "surfer/control/SurfControllerNew.h"
#include "surfer/tricks/Aerial.h"

namespace driftline {
namespace {

constexpr int kRunUpFrames = 60;  ///< To turn up the face before it gives up.
constexpr float kClimbAngle = 40;
constexpr float kNearestRunUp = 1;  ///< From the crest: any nearer, it would climb over the top.
constexpr float kClimbDot = -0.35f;
constexpr float kSlotReach = 0.16f;  ///< From the jump button, as a share of the screen.
/// The wheel's slots: below, to the right and above.
constexpr Vector2 kSlotDirections[]{{0, -1}, {1, 0}, {0, 1}};

/// Where the grab stick is taken, and how far it is pushed, as shares of the screen.
constexpr Vector2 kStickOrigin{0.7f, 0.5f};
constexpr float kGrabPush = 0.03f;
constexpr float kSpinPush = 0.06f;
constexpr float kSpinFadeSteps = 19;  ///< What the spin still turns once let go, in steps at its present rate.
constexpr float kFullSpin = 360;

Vector2 JumpButtonCentre(const GameplayManager& run) {
    return run.ui->aerialTricksUI->tricksInputCenter->ScreenRect().Center();
}

float SpinSpeed(const SurfControllerNew& controller) {
    const Aerial::AerialParams* plain = controller.aerial->aerialParamsOverrides.Find(AerialType::Aerial);
    return plain ? std::abs(plain->rotationSpeed) : 0;
}

}  // namespace

void Rider::GoForAerial(GameplayManager& run) {
    const SurfControllerNew& controller = *run.surfController;
    if (air_.framesInAir > 0) return EndAerial();
    if (!air_.isArmed) {
        if (planFrames_ > kRunUpFrames || run.surfer->currentCrestDistance < kNearestRunUp) return EndAerial();
        if (controller.dotPointDown > kClimbDot) return SteerTo(-kClimbAngle, controller);
        return Arm(run);
    }
    if (!controller.goToAerialPressed) return EndAerial();
    if (air_.aim != Aim::Trick) return;
    const Vector2 slot = JumpButtonCentre(run) + kSlotDirections[air_.slot] * Screen::Size() * kSlotReach;
    fingers_.Place(Fingers::kWheel, slot);
    TimePress(controller);
}

void Rider::Arm(GameplayManager& run) {
    fingers_.Place(Fingers::kThumb, {});
    fingers_.Place(Fingers::kWheel, JumpButtonCentre(run));
    air_.isArmed = true;
    air_.pressAt = std::max(0.0f, 0.02f + Sloppiness(0.4f));
    air_.releaseAt = std::max(0.0f, Sloppiness(1.2f));
}

/// The first tap is on time at the lip.
void Rider::TimePress(const SurfControllerNew& controller) {
    if (air_.hasTimedPress) return;
    if (controller.trickDistToCrest / controller.trickTapDistanceScaleUP > air_.pressAt) return;
    fingers_.Tap(Fingers::kThumb, Screen::Size() * kStickOrigin);
    air_.hasTimedPress = true;
}

void Rider::Fly(GameplayManager& run) {
    const SurfControllerNew& controller = *run.surfController;
    ++air_.framesInAir;
    air_.spun += std::abs(run.surfer->aerialRotation) * SpinSpeed(controller) * Time::StepLength();
    if (run.surfer->aerialType != AerialType::Aerial) {
        if (!std::exchange(air_.hasTimedPress, true)) return fingers_.Tap(Fingers::kThumb, Screen::Size() * kStickOrigin);
        return TimeRelease(controller);
    }
    if (air_.aim == Aim::Grab || air_.aim == Aim::Spin) WorkStick(run);
}

/// The second tap is on time just above the water: any finger in the steering area gives it.
void Rider::TimeRelease(const SurfControllerNew& controller) {
    if (fingers_.IsDown(Fingers::kThumb) || controller.aerial->aerialVelocity.y >= 0) return;
    if (controller.trickDistToCrest <= air_.releaseAt) fingers_.Place(Fingers::kThumb, Screen::Size() * kStickOrigin);
}

/// The thumb comes down anywhere to take the stick, then pushes it up for a grab and sideways for a spin.
void Rider::WorkStick(GameplayManager& run) {
    const SurfControllerNew& controller = *run.surfController;
    const Vector2 origin = Screen::Size() * kStickOrigin;
    if (air_.framesInAir == 1) return fingers_.Place(Fingers::kThumb, origin);

    const float rate = std::abs(run.surfer->aerialRotation) * SpinSpeed(controller) * Time::StepLength();
    const float target = kFullSpin + Sloppiness(120);
    const bool keepsSpinning = air_.aim == Aim::Spin && air_.spun + rate * kSpinFadeSteps < target;
    const Vector2 push{keepsSpinning ? air_.spinDirection * kSpinPush : 0, air_.aim == Aim::Grab ? air_.grabDirection * kGrabPush : 0};
    fingers_.Place(Fingers::kThumb, origin + push * Screen::Size());
}

void Rider::EndAerial() {
    fingers_.Place(Fingers::kThumb, {});
    fingers_.Place(Fingers::kWheel, {});
    landedSpin_ = air_.spun;  // The landing may be graded a step after it is seen.
    air_ = {};
    plan_ = Plan::Carve;
}

}  // namespace driftline

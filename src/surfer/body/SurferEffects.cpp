/*
 * Turns the surfer's motion into what is seen: animator parameters, the wake, foam off the rails
 * and a splash at the hand. Each frame updates the pose first, then the wake, then the current
 * trick. Springs stand between the measured values and most of the effects, so that a change of
 * target eases in. Pose springs advance by frame time, foam springs by the physics step, and the
 * hand's target is set apart from the pose update that advances it.
 */
#include "surfer/body/Surfer.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "framework/math/MathHelpers.h"
#include "framework/render/FakeAlpha.h"
#include "ocean/WaveGenerator.h"
#include "ocean/water_fx/FoamFan.h"
#include "ocean/water_fx/WakeBase.h"
#include "surfer/body/AnimatorExtension.h"
#include "surfer/control/SurfControllerNew.h"
#include "surfer/host/SurferAvatar.h"
#include "surfer/tricks/SurfTrick.h"

namespace driftline {
namespace {

constexpr float kDeepestStance = -0.8f;
constexpr float kTallestStance = 0.3f;
constexpr float kMaxWakeWidening = 4;
constexpr float kSprayMaxHeight = 0.25f;  ///< Above the water.
constexpr float kSprayThreshold = 0.1f;
// The nearest and farthest distance from hand to water that counts as touching, both exclusive.
constexpr Vector2 kHandReach{0.01f, 0.5f};

// The spring advances even without a fan. A fan that is on gets at least 0.6, since the threshold
// of 0.1 is passed before 0.5 is added; a strength of 0.3 gives 0.8.
void FeedFan(FoamFan* fan, SpringVariable& strength) {
    strength.Update(Time::StepLength());
    if (!fan) return;
    const bool isOn = strength.value > kSprayThreshold;
    if (isOn) fan->strengthModifier = strength.value + 0.5f;
    fan->SetEnableSpray(isOn);
}

}  // namespace

void Surfer::OnFrame() {
    if (IsAnimating()) UpdateAnimator();
    UpdateWake();
    // The local copy keeps naming the same trick even if its update changes currentTrick.
    if (const AssetRef<SurfTrick> trick = currentTrick) trick->UpdateTrick(*this);
}

void Surfer::UpdateAnimator() {
    const Vector3 euler = Pivot().EulerAngles();
    // DeltaAngle makes an angle of 350 count as -10, so with a maxDelta of 20 a nose raised by 10
    // degrees gives a lean of 0.5.
    const float lean = Clamp(-DeltaAngle(0, euler.x) / pitchParams.maxDelta, -1, 1);
    // While the heading is well off its target the demand sets the pose; near the target the
    // board's actual roll does.
    const float turn = TurnDemand().value_or(Clamp(DeltaAngle(0, euler.z) / rollParams.maxDelta, -1, 1));
    const bool isInTube = surfMode == SurfMode::Pipe;
    const bool isOnFace = surfMode == SurfMode::Surfing;
    springs.leanValue.SetTargetValue(isInTube ? 0 : lean);
    springs.turnValue.SetTargetValue(isInTube || isOnFace ? turn : 0);
    // In the tube the stance target is left as it stands, while lean is levelled.
    if (!isInTube) springs.stanceValue.SetTargetValue(isOnFace ? RidingStance() : 0);

    for (SpringVariable* spring : {&springs.leanValue, &springs.turnValue, &springs.pumpingValue, &springs.stanceValue,
                                   &springs.handInWaterValue}) {
        spring->Update(Time::Delta());
        AnimatorExtension::SetFloat(*animator, *spring);
    }
    rotationParamScale.Update(Time::Delta());
}

/// Tall when cruising; lower with speed, when climbing and when turned back.
float Surfer::RidingStance() const {
    // Facing within a dot product of 0.25 of the target already gives the full 1. At half the
    // maximum speed gain 0.875 comes off, leaving 0.125; at a fifth, 0.65 is left and the clamp
    // cuts it to 0.3.
    float stance = Clamp(Dot(ForwardXZ(), desiredForward) * 4, -1, 1);
    stance -= 1.75f * sc->waveTSpeed / sc->speed.maxSpeedGainRateWorkingValue;
    if (Pivot().Forward().x < -0.75f) stance -= 0.25f;
    if (sc->IsTurnedBack()) stance -= 0.3f;
    return Clamp(stance, kDeepestStance, kTallestStance);
}

void Surfer::UpdateWake() {
    if (!wake_ || !wakeEnable || surfMode == SurfMode::Aerial) return;
    const bool usesPipeWake = surfMode == SurfMode::Pipe && wakePipe_;
    // The wake not in use is cleared before the early returns below. When both references name one
    // object, clearing it would wipe the wake in use, so it is left alone.
    if (WakeBase* unused = usesPipeWake ? wake_ : wakePipe_; unused && wake_ != wakePipe_) unused->Clear();
    // A zero heading gives LookRotation no direction to work from.
    if (fall.ragdollBoard || !HasWave() || desiredForward == Vector3(0)) return;

    const Vector3 position = wakeSpawnPoint ? wakeSpawnPoint->Position() : Position();
    if (usesPipeWake) return wakePipe_->Spawn(position, Pivot().Rotation(), 1);
    Vector3 normal;
    GetDepth(position, &normal);
    const float turnsPerSecond = currentRotationSpeed / 360;
    // Squaring makes left and right turns count alike. Half a turn per second widens the wake to
    // 2.25; a full turn would give 6 and is capped at 4.
    const float widening = std::min(1 + 5 * turnsPerSecond * turnsPerSecond, kMaxWakeWidening);
    wake_->Spawn(position, LookRotation(desiredForward, Normalized(normal)), widening);
}

// Too high above the water both targets are zero, so the foam fades through its springs instead of
// stopping at once. Otherwise the sharper the turn, the stronger the spray, on one rail only.
void Surfer::UpdateFoamFan() {
    float spray = 0;  // Positive off the right rail.
    if (GetDepth(Position()) >= -kSprayMaxHeight) {
        // A trick multiplier of 2 halves the turn rate needed for full spray.
        const float fullTurn = rotationParams.maxRotationSpeed / (currentTrick ? currentTrick->foamFanMultiplier : 1);
        const float turn = motion.computedSurferAngularVelocity;
        // With a power of 2, half the full turn rate gives a share of 0.25, which a strength of 2
        // makes 0.5.
        const float share = std::min(1.0f, std::pow(std::abs(turn) / fullTurn, foamFanPower));
        spray = share * foamFanStrength * MathHelpers::Sign0(turn);
        for (FoamFan* fan : {leftFoam_.Get(), rightFoam_.Get()}) {
            if (fan) fan->SetVelocity(Length(motion.computedSurferVelocity) * ForwardXZ());
        }
    }
    springs.leftFoamStrength.SetTargetValue(Clamp01(-spray));
    springs.rightFoamStrength.SetTargetValue(Clamp01(spray));
    FeedFan(leftFoam_, springs.leftFoamStrength);
    FeedFan(rightFoam_, springs.rightFoamStrength);
}

// Treats both rails alike; a later UpdateFoamFan gives them new targets from the turn.
void Surfer::SetFoamStrength(float strength) {
    springs.leftFoamStrength.Set(strength);
    springs.rightFoamStrength.Set(strength);
}

/// In the tube the hand rests for a random while, then trails in the wall.
void Surfer::CycleHandInWater() {
    springs.handInWaterValue.SetTargetValue(0);
    float& timer = tube.pipeHandInWaterTimer;
    if (timer <= 0) {
        // With both settings at 4 the timer starts between 6 and 8, so the hand rests for 2 to 4
        // seconds and trails for the last 4.
        timer = pipeHandInWaterTime + Random::Range(0.5f * pipeHandInWaterCooldownTime, pipeHandInWaterCooldownTime);
        return;
    }
    timer -= Time::StepLength();
    if (timer < pipeHandInWaterTime) {
        springs.handInWaterValue.SetTargetValue(-1);
        springs.turnValue.SetTargetValue(0);
    }
}

// With the timer, the cycle sets the hand's target and the water is tested only once the spring
// has gone below zero. Without it, the hand follows half the turn target and is tested on each
// call. A missing hand turns the splash off.
void Surfer::UpdateHandInWaterFX(bool timer) {
    if (timer) CycleHandInWater();
    const SceneObject* hand = !timer || springs.handInWaterValue.value < 0 ? PipeHandInWaterRaycastSource() : nullptr;
    if (hand && !timer) springs.handInWaterValue.SetTargetValue(Clamp(springs.turnValue.TargetValue() * 0.5f, -1, 1));
    SetHandInWaterFX(hand && TouchWaterWithHand(*hand));
}

bool Surfer::TouchWaterWithHand(const SceneObject& hand) {
    const Vector3 fingers = -hand.Right();
    // The ray is flattened into the plane across the wave, so the hand's reach along the wave
    // doesn't count.
    const float distance = ocean->Raycast(hand.Position(), Normalized(Vector3(fingers.x, fingers.y, 0)));
    if (!(distance > kHandReach.x && distance < kHandReach.y)) return false;
    if (!pipeHandInWaterSplash.empty()) {
        pipeHandInWaterSplash.front()->Object().SetPosition(hand.Position() + fingers * distance);
    }
    return true;
}

void Surfer::SetHandInWaterFX(bool enable) {
    for (ParticleSystem* splash : pipeHandInWaterSplash) splash->emission.enabled = enable;
}

// Does nothing when the avatar, its board renderer or the fade component is missing.
void Surfer::EnableSurfboardFakeAlpha(bool enable) {
    const Renderer* board = customizedObject ? customizedObject->BoardRenderer() : nullptr;
    if (FakeAlpha* seeThrough = board ? board->GetComponent<FakeAlpha>() : nullptr) seeThrough->SetEnabled(enable);
}

}  // namespace driftline

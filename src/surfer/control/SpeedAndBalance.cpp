#include "surfer/control/SurfControllerNew.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "surfer/body/Surfer.h"

namespace driftline {
namespace {

constexpr float kOnHeading = 0.99939084f;  ///< The cosine of 2 degrees.
constexpr float kStalled = 0.001f;
constexpr float kDrag = 0.975f;  ///< Per step.
constexpr float kBoundRelaxRate = 0.05f;
constexpr float kBrakeRelaxRate = 0.035f;
constexpr float kCutbackBoostSeconds = 1;
constexpr float kTubeBoostSeconds = 4;
constexpr float kFarthestIdleLane = 13;
constexpr float kDropInSpeed = 3;
constexpr float kFullPowerInPocket = 0.25f;  ///< Of the way from the sweet spot's front edge to its centre.

// Seconds out of balance.
constexpr float kWobbleAfter = 0.1f;
constexpr float kFallAfter = 1.5f;

SweetSpotZone ZoneOf(const Surfer& surfer) {
    const Vector3 sweetSpot = surfer.GetSweetSpotValues();
    if (surfer.waveT > sweetSpot.z) return SweetSpotZone::BEFORE;
    return surfer.waveT < sweetSpot.x ? SweetSpotZone::AFTER : SweetSpotZone::IN;
}

}  // namespace

bool SurfControllerNew::ShouldPassivelyLooseSpeed() const {
    return !surfer->currentTrick && surfer->surfMode == SurfMode::Surfing && waveTSpeed < kStalled && !IsSwiveling();
}

void SurfControllerNew::UpdateSpeed() {
    const float step = Time::StepLength();
    speed.sweetZone = ZoneOf(*surfer);
    if (Dot(Heading(), surfer->desiredForward) < kOnHeading) {
        Carve();
    } else if (ShouldPassivelyLooseSpeed()) {
        Coast();
    }

    if (surfer->IsTakingOff()) {
        PushThroughTakeOff();
    } else {
        if (!goToAerialPressed && surfer->surfMode == SurfMode::Surfing) {
            waveTSpeed += (speedDecayRate + speed.loseSpeedForce) * step * 0.25f;
        }
        UpdateBalance();
        if (!ShouldPassivelyLooseSpeed()) RelaxSpeed();
    }
    speed.loseSpeedForce = MoveTowards(speed.loseSpeedForce, 0, kBrakeRelaxRate * step);
    waveTSpeed = Clamp(waveTSpeed, speed.maxSpeedDecayRateWorkingValue, SpeedCeiling());

    // The tube spits the surfer out.
    if (Time::Now() - surfer->tube.pipeExitTime < kTubeBoostSeconds) {
        speed.maxSpeedGainRateWorkingValue = 5 * maxSpeedGainRate;
        waveTSpeed = std::max(waveTSpeed, 0.0f) + speedGainRate * 80 * step;
    }
    surfer->InfluenceForwardSpeed(waveTSpeed);
}

/// Carving gains speed faster than the break peels, so on its own it would carry the surfer out onto the flat
/// shoulder and leave him there. Toward the front of the pocket the wave has less to give: the ceiling falls away to
/// nothing at the sweet spot's front edge, and the surfer settles in the pocket however hard he carves.
float SurfControllerNew::SpeedCeiling() const {
    const Vector3 pocket = surfer->GetSweetSpotValues();
    if (pocket.y <= pocket.x || surfer->surfMode != SurfMode::Surfing || surfer->IsTakingOff()) {
        return speed.maxSpeedGainRateWorkingValue;
    }
    const float power = Clamp01(InverseLerp(pocket.x, Lerp(pocket.x, pocket.y, kFullPowerInPocket), surfer->waveT));
    return std::max(speed.maxSpeedGainRateWorkingValue * power, speed.maxSpeedDecayRateWorkingValue);
}

/// Turning while facing along the wave gains speed; turning while facing the curl loses it.
void SurfControllerNew::Carve() {
    if (surfer->currentTrick || !surfer->IsInAnimationState({"SurfingBlend", "TakeOff", "LoseBalance"})) return;
    const float step = Time::StepLength();
    float gain = 1;
    if (turnBack.cutbackExtraAngle > 0 && dotForward < 0) {
        if (waveTSpeed > 0) waveTSpeed -= maxSpeedGainRate * 0.3f * step;
        waveTSpeed += speedDecayRate * cutbackSpeedDecayMult * step;
        speed.loseSpeedForce = Clamp(speed.loseSpeedForce + maxSpeedDecayRate * 5 * step, speedDecayRate * 3, 0);
    } else if (IsSwiveling()) {
        gain = swivelSpeedGain;
        if (speed.sweetZone == SweetSpotZone::BEFORE) {
            gain *= 2;
            speed.maxSpeedGainRateWorkingValue += maxSpeedGainRate * 5 * step;
        }
    }
    if (Time::RealNow() - turnBack.cutbackEndTime < kCutbackBoostSeconds) {
        waveTSpeed += speed.maxSpeedGainRateWorkingValue * step * cutbackEndSpeedGain;
        if (waveTSpeed < 0) gain = std::abs(waveTSpeed / speed.maxSpeedDecayRateWorkingValue) + 1;
    }
    waveTSpeed += gain * Angle(Heading(), lastForward_) * Heading().z * speedGainRate * step;
}

void SurfControllerNew::Coast() {
    const bool isBehind = speed.sweetZone == SweetSpotZone::BEFORE;
    if (isBehind && waveTSpeed <= 0) speed.behindSweetSpotTimer += Time::StepLength();
    speed.maxSpeedDecayRateWorkingValue = maxSpeedDecayRate * (isBehind ? 0.5f : 1);
    if (surfer->currentCrestDistance > kFarthestIdleLane) surfer->currentCrestDistance -= 2 * Time::StepLength();
}

void SurfControllerNew::PushThroughTakeOff() {
    waveTSpeed -= speedDecayRate * 0.35f * Time::StepLength();
    surfer->speedX = kDropInSpeed;
    surfer->speedXInfluence = 1.2f;
    currentSwivelAngle = 0;
    speed.behindSweetSpotTimer = 0;
}

void SurfControllerNew::UpdateBalance() {
    const bool isOnFlats = surfer->currentCrestDistance > maxCrestDistance;
    const bool isSafe = speed.sweetZone != SweetSpotZone::BEFORE && outsideSwivelBounds_ >= 0 && !isOnFlats;
    float& timer = speed.behindSweetSpotTimer;
    if (isSafe || !surfer->CanLoseBalance()) timer = 0;

    if (timer > kFallAfter) {
        surfer->Wipeout(isOnFlats ? WipeoutReason::OutsidePipeFail : WipeoutReason::Normal);
    } else if (surfer->animator) {
        surfer->animator->SetBool("LoseBalance", timer > kWobbleAfter);
    }
}

void SurfControllerNew::RelaxSpeed() {
    if (waveTSpeed > kStalled) waveTSpeed *= kDrag;
    if (waveTSpeed > 0 && waveTSpeed <= kStalled && !surfer->currentTrick) waveTSpeed = 0;
    const float reach = kBoundRelaxRate * Time::StepLength();
    speed.maxSpeedGainRateWorkingValue = MoveTowards(speed.maxSpeedGainRateWorkingValue, maxSpeedGainRate, reach);
    speed.maxSpeedDecayRateWorkingValue = MoveTowards(speed.maxSpeedDecayRateWorkingValue, maxSpeedDecayRate, reach);
}

}  // namespace driftline

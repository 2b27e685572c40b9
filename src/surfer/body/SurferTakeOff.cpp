/*
 * Takes the surfer from lying on the board to standing on the wave. StepLieOnBoard moves him with
 * the water, and the PaddleCR sequence watches the crest frame by frame, scales the wave's height
 * and sends a missed wave back for another try. Once ShouldRise agrees, Rise changes surfMode and
 * the loop ends. Crest distances are positive before the crest arrives and negative after it has
 * passed.
 */
#include "surfer/body/Surfer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "ocean/WaveGenerator.h"

namespace driftline {
namespace {

constexpr float kPaddleSpeedShare = 0.5f;
constexpr float kResetOffset = 20;    ///< The wave fades over this distance, and is sent this far back when missed.
constexpr float kMissedBy = 25;       ///< How far the crest has passed a surfer who missed it.
constexpr float kShrinkRate = 0.25f;  ///< Of a missed wave's height scale, per second.
constexpr float kSlopeTestReach = 5;  ///< Behind the crest.
constexpr float kSettleSeconds = 0.125f;

}  // namespace

void Surfer::StepLieOnBoard() {
    const float limit = kPaddleSpeedShare * maxSpeedX;
    speedX = Clamp(speedX + accelerationX * Time::StepLength(), -limit, limit);
    const Vector3 position = Position();
    Object().SetPosition(MakeBoardFloat({position.x + speedX * Time::StepLength(), position.y, ocean->GetZ(waveT)}));
    UpdatePitchRoll();
}

Sequence Surfer::PaddleCR() {
    animator->SetTrigger("PaddleLeft");
    animator->SetTrigger("PaddleLeftRight");
    const Vector3 oceanStartPos = ocean->Object().Position();
    const float fullHeight = ocean->initialPointSize.y;
    const float startDistance = GetDistanceToCrest();
    ocean->pointSize.y = 0;

    for (bool risen = false; !risen;) {
        const float distance = GetDistanceToCrest();
        if (distance < -kMissedBy) {
            while (ocean->pointSize.y > 0) {
                SetWaveHeight(Clamp(ocean->pointSize.y - kShrinkRate * Time::Delta(), 0, fullHeight));
                co_await Wait::Frame();
            }
            ocean->ResetParticleSystems();
            co_await Wait::Frame();
            // Counted from where the wave began, not from where it is now, so repeated misses do
            // not push it ever further back.
            ocean->Object().SetPosition(oceanStartPos - kRight * kResetOffset);
        } else {
            if (ocean->pointSize.y < fullHeight) {
                // With a startDistance of 30, a crest 50 away gives a flat wave, 40 gives half the
                // height and 30 the full height, so a wave that was sent back swells as it
                // returns.
                SetWaveHeight(Lerp(fullHeight, 0, (std::abs(distance) - startDistance) / kResetOffset));
            }
            risen = ShouldRise(distance);
            if (risen) Rise();
        }
        co_await Wait::Frame();
    }

    currentCrestDistance = desiredCrestDistance = GetDistanceToCrest();
    // Rise left desiredForward at the heading he stood up with, which is held for this moment
    // before he turns to kForward.
    co_await Wait::Seconds(kSettleSeconds);
    desiredForward = kForward;
    paddleCR_.Clear();
}

void Surfer::SetWaveHeight(float height) {
    ocean->pointSize.y = height;
    ocean->foaminess = height / ocean->initialPointSize.y;
}

bool Surfer::ShouldRise(float crestDistance) const {
    const bool isNear = crestDistance > 0 && crestDistance < autoRiseCrestDistance;
    // A lambda, so the water is sampled only in the modes that need it. For an autoRiseAngle of 30
    // the limit is cos 30 = 0.87: a normal with a y of 0.8 leans about 37 degrees and counts as
    // steep.
    const auto isSteep = [&] {
        Vector3 normal;
        return crestDistance > -kSlopeTestReach && GetDepth(Position(), &normal) != WaveGenerator::kNoWater &&
               normal.y < std::cos(autoRiseAngle * kDegToRad);
    };
    switch (riseMode) {
        case RiseMode::AutoDistance: return isNear;
        case RiseMode::AutoAngle: return isSteep();
        case RiseMode::Both: return isNear && isSteep();
        case RiseMode::Manual: break;
    }
    return false;
}

void Surfer::Rise() {
    surfMode = SurfMode::Surfing;
    animator->SetTrigger("Surf");
    desiredForward = Pivot().Forward();
    currentCrestDistance = GetDistanceToCrest();
    timeOfRise_ = Time::Now();
}

}  // namespace driftline

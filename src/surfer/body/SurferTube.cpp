/*
 * Handles the ride inside the tube, from entry to a clean exit or a collapse. TestPipeEntry
 * compares the surfer's place on the wave with the tube's range and calls EnterPipe, which
 * switches surfMode to Pipe. From then on StepPipe poses him, lets him drift sideways and turns
 * that drift into movement along the tube: staying near the centre line carries him towards the
 * mouth at pipeRange.x, straying takes him towards the deep end at pipeRange.y. ExitPipe and
 * BreakPipe both leave through DisablePipe.
 */
#include "surfer/body/Surfer.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Noise.h"
#include "engine/particles/ParticleSystem.h"
#include "ocean/WaveAnimation.h"
#include "ocean/WaveGenerator.h"
#include "surfer/camera/SurfCamera2.h"
#include "surfer/host/RunHost.h"
#include "surfer/host/SurferHud.h"
#include "surfer/tricks/SurfTrick.h"

namespace driftline {
namespace {

constexpr float kReentryDelay = 4;  ///< Seconds after an exit.
constexpr float kEnterEventDelay = 0.5f;
constexpr float kExitCameraSeconds = 1.5f;
constexpr float kDriftDrag = 0.95f;     ///< Per step.
constexpr float kEdge = 0.9f;           ///< Of the gauge.
constexpr float kClosingShare = 0.02f;  ///< Of the tube's length, either side of its deep end.
constexpr float kCrouch = -0.9f;
constexpr float kWarningPulseRate = 10;

}  // namespace

void Surfer::TestPipeEntry() {
    const WaveAnimation& shape = *ocean->WaveFinal();
    if (!currentTrick || currentTrick->canInterrupt) {
        const float t = GetWaveT(Position().z);
        const bool isOpen = shape.pipeRange.y > 0 && Time::Now() - tube.pipeExitTime > kReentryDelay;
        if (!isOpen || t < shape.pipeEntryPoint) {
            SetPreparePipe(false);
        } else if (t > Lerp(shape.pipeEntryPoint, shape.pipeRange.y, 0.5f)) {
            Wipeout(WipeoutReason::InsidePipeFail_DidntStart);
        } else if (pipeAutoEnter) {
            EnterPipe(shape.pipeEntryPoint);
        } else if (inGameUI_ && inGameUI_->EnableTapToPipe(true)) {
            SetPreparePipe(true);
        } else {
            EnterPipe(t);
        }
    }
    const bool hasDithered = tube.preparePipe && Time::Now() - tube.pipePrepareTime > pipePrepareMaxTime;
    // If EnterPipe or Wipeout has already acted above, surfMode is no longer Surfing and this call
    // does nothing.
    if (wipeoutOnTooMuchPrepare && hasDithered && waveT >= shape.pipeRange.x) Wipeout(WipeoutReason::OutsidePipeFail);
}

void Surfer::SetPreparePipe(bool prepare) {
    // TestPipeEntry may ask for the same state again and again; returning here keeps
    // pipePrepareTime at the moment the preparation began.
    if (prepare == tube.preparePipe) return;
    tube.preparePipe = prepare;
    if (prepare) tube.pipePrepareTime = Time::Now();
    if (inGameUI_) inGameUI_->EnableTapToPipe(prepare);
}

void Surfer::GotoPipe() {
    EnterPipe(GetWaveT(Position().z));
}

void Surfer::EnterPipe(float currentT) {
    if (surfMode != SurfMode::Surfing) return;
    AbandonTrick();
    CallAfter(kEnterEventDelay, [this] { Run().RegisterEvent("EnterPipe"); });
    const Vector2 range = ocean->WaveFinal()->pipeRange;
    // He starts at least halfway in: with a range of 0.4 to 0.8, a currentT of 0.5 becomes 0.6,
    // while 0.7 stays.
    waveT = std::max(currentT, Lerp(range.x, range.y, 0.5f));
    surfMode = SurfMode::Pipe;
    tube.pipeDistance = 0;
    tube.pipeHandInWaterTimer = -1;
    tube.pipeWarningTimer = 0;
    tube.actualPipeNoise = pipeNoise;
    SurfCamera2::SetPipeCamera(true);
}

void Surfer::StepPipe() {
    if (inGameUI_) inGameUI_->EnableTapToExitPipe(true);
    PoseInPipe();
    DriftAcrossPipe();
    // Reads the pipeUIValue that DriftAcrossPipe has just written. Returning here keeps a broken
    // ride from scoring for this step.
    if (HasOutstayedEdge()) return BreakPipe();
    AdvanceAlongPipe();

    const Vector2 range = ocean->WaveFinal()->pipeRange;
    // For a range of 0.4 to 0.9 the margin is 0.01, so the tube breaks on him between 0.89 and
    // 0.91.
    if (std::abs(GetWaveT(Position().z) - range.y) < kClosingShare * (range.y - range.x)) BreakPipe();
}

void Surfer::PoseInPipe() {
    Object().SetPosition(GetPipePosition(true, true, true));
    springs.stanceValue.Set(kCrouch + 0.1f * Noise::Perlin1D(1.5f * Time::Now()));
    if (pipePS) pipePS->emission.enabled = true;

    Vector3 normal;
    GetDepth(Position(), &normal);
    normal.x *= 0.5f;
    Pivot().SetRotation(LookRotation(kForward, Normalized(normal)));
    springs.turnValue.SetTargetValue(Clamp(DeltaAngle(0, Pivot().EulerAngles().z) / pipeMaxRoll, -1, 1));
    UpdateHandInWaterFX(true);
}

/// The centre line is a ridge: the drift pushes away from it, ever harder.
void Surfer::DriftAcrossPipe() {
    const float step = Time::StepLength();
    const Vector2 bounds = pipeDistanceToleranceInside * WaveScale().x;
    float& offset = tube.pipeDistance;
    offset = Clamp(offset + tube.pipeDistanceVelocity * step, bounds.x, bounds.y);
    tube.pipeDistanceVelocity *= kDriftDrag;

    // Exactly on the centre line there is no side to push towards, so noise picks the direction
    // and gets him off it.
    const float push = offset != 0 ? Sign(offset) * tube.actualPipeNoise : 2 * Noise::Perlin2D(Time::Now(), 0) - 1;
    ChangePipeDistance(push * step);
    tube.actualPipeNoise = Clamp(tube.actualPipeNoise + pipeNoiseOverTime * step, -pipeMaxNoise, pipeMaxNoise);
    // Each side is scaled by its own bound: with bounds of -2 and 4, an offset of -1 gives -0.5
    // and an offset of 1 gives 0.25. Neither bound may be zero.
    pipeUIValue = offset / std::abs(offset < 0 ? bounds.x : bounds.y);
}

bool Surfer::HasOutstayedEdge() {
    const bool isOnEdge = std::abs(pipeUIValue) > kEdge;
    if (isOnEdge) {
        // Equal signs mean he is still moving outwards, and that speed is cancelled; speed back
        // towards the centre is kept.
        if (pipeUIValue * tube.pipeDistanceVelocity > 0) tube.pipeDistanceVelocity = 0;
        tube.pipeTimeOnEdge += Time::StepLength();
    }
    Log::Trace("pipeTimeOnEdge = {}", tube.pipeTimeOnEdge);
    return isOnEdge && pipeMaxTimeOnEdge > 0 && tube.pipeTimeOnEdge > pipeMaxTimeOnEdge;
}

void Surfer::AdvanceAlongPipe() {
    const float step = Time::StepLength();
    const float offCentre = std::abs(pipeUIValue);
    // The gain is greatest on the centre line and falls to nothing at the limit. With a limit of
    // 0.5 and a curve of 1, an offCentre of 0.25 gives half of pipeGainSpeedFactor. A limit of
    // zero never reaches the division.
    if (offCentre < pipeDistanceSpeedUpLimit) {
        waveT -=
            std::pow(1 - offCentre / pipeDistanceSpeedUpLimit, pipeDistancePowerCurve) * pipeGainSpeedFactor * step;
    } else {
        waveT += std::pow(offCentre, pipeDistancePowerCurve) * pipeLoseSpeedFactor * step;
    }

    const Vector2 range = ocean->WaveFinal()->pipeRange;
    const float depth = InverseLerp(range.x, range.y, waveT);
    Run().AddScore(Score::Pipe, std::pow(depth, pipeScorePower) * step);

    if (!pipeWarning) return;
    const float danger = InverseLerp(pipeWarningThreshould, 1, depth);
    tube.pipeWarningTimer += danger * step * kWarningPulseRate;
    // The phase is summed step by step, so the pulse quickens with danger without jumping. The
    // alpha swings between 0 and half of danger.
    pipeWarning->color.a = danger * (std::sin(tube.pipeWarningTimer) + 1) / 4;
}

Vector3 Surfer::PipeCentre(float t) const {
    return ocean->GetCrest(t) + kRight * ocean->GetPipeDistance(t);
}

Vector3 Surfer::GetPipePosition(bool accountForDistance, bool accountForDepth, bool accountForTurbulenceY) const {
    const Vector2 range = ocean->WaveFinal()->pipeRange;
    // Follows a straight line between the centres of the tube's two ends, not the centre at waveT
    // itself.
    Vector3 position = Lerp(PipeCentre(range.x), PipeCentre(range.y), InverseLerp(range.x, range.y, waveT));
    if (accountForDistance) position.x += tube.pipeDistance;
    // Comes after the sideways shift, so that the depth is that of the water where he really is,
    // and before the turbulence, which must not be levelled out.
    if (accountForDepth) position.y += GetDepth(position);
    if (accountForTurbulenceY) {
        position.y +=
            pipeTurbulenceOffsetY + pipeTurbulenceAmplitudeY * std::sin(Time::Now() * pipeTurbulenceFrequencyY);
    }
    return position;
}

void Surfer::BreakPipe() {
    // Must come first, since Wipeout refuses any mode but Surfing. The pipe camera, which this
    // turns off, is turned on again afterwards.
    DisablePipe();
    Wipeout(WipeoutReason::InsidePipeFail_Break);
    SurfCamera2::SetPipeCamera(true);
}

void Surfer::DisablePipe() {
    surfMode = SurfMode::Surfing;
    desiredForward = kForward;
    currentCrestDistance = desiredCrestDistance = GetDistanceToCrest();
    SurfCamera2::SetPipeCamera(false);
    if (pipePS) pipePS->emission.enabled = false;
    if (pipeWarning) pipeWarning->color.a = 0;
    if (inGameUI_) inGameUI_->EnableTapToExitPipe(false);
}

void Surfer::ExitPipe() {
    if (surfMode != SurfMode::Pipe) return;
    waveT = ocean->WaveFinal()->pipeRange.x;
    DisablePipe();
    animator->SetTrigger("FaceWipe");
    StartSequence(RevertCameraToGameplayAfterPipeExitCR(kExitCameraSeconds));
    tube.pipeExitTime = Time::Now();
    Run().RegisterEvent("ExitPipe");
}

Sequence Surfer::RevertCameraToGameplayAfterPipeExitCR(float time) {
    SurfCamera2::SetMode(SurfCamera2::Mode::ExitPipe);
    for (const float start = Time::Now(); Time::Now() - start < time;) {
        co_await Wait::Frame();
        // Another mode has taken over, such as that of a wipeout, and must not be replaced by the
        // game camera.
        if (SurfCamera2::GetMode() != SurfCamera2::Mode::ExitPipe) co_return;
    }
    SurfCamera2::SetMode(SurfCamera2::Mode::Game);
}

}  // namespace driftline

/*
 * Wires the controller to touches, the trick wheel and the scene, and drives each simulation step.
 * Touch handlers only record what the thumb does; OnStep then measures it, lets one steering
 * routine act according to the surf mode, detects moves and stores this step's heading and mode
 * for the next. That order matters: steering reads the fresh measures, and move detection needs
 * the previous step's mode. A single thumb is followed at a time, identified by movementTouchID.
 */
#include "surfer/control/SurfControllerNew.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "framework/input/InputHelper.h"
#include "framework/math/QKMath.h"
#include "ocean/WaveAnimation.h"
#include "ocean/WaveGenerator.h"
#include "surfer/body/Surfer.h"
#include "surfer/camera/FingerTrailCamera.h"
#include "surfer/host/RunHost.h"
#include "surfer/host/SurferHud.h"
#include "surfer/host/TimingCircle.h"
#include "surfer/tricks/Aerial.h"
#include "surfer/tricks/Cutback.h"
#include "surfer/tricks/SurferTrickList.h"

namespace driftline {
namespace {

constexpr float kTouchFade = 0.97f;  ///< Per step, of the touch measures once the thumb has lifted.
constexpr float kSlowestScroll = 0.2f;
constexpr float kScrollResponse = 0.05f;
constexpr float kScrollFade = 0.95f;
constexpr Vector2 kTubeScroll{0.1f, 1};

// A reference that is already set is kept; otherwise the search starts at the scene's root, and
// the reference may still be empty afterwards.
template <class T>
void FindIfUnset(Ref<T>& reference) {
    if (!reference) reference = Scenes::Root().GetComponentInChildren<T>(true);
}

}  // namespace

REGISTER_COMPONENT(SurfControllerNew)

void SurfControllerNew::OnCreate() {
    if (!surfer) surfer = GetComponent<Surfer>();
    FindIfUnset(tricksUI);
    FindIfUnset(timingArrows);
    FindIfUnset(inGameUIManager);
    FindIfUnset(fingerCam);
}

void SurfControllerNew::OnStart() {
    QKTouchInputManager& touches = *Ref(QKTouchInputManager::Instance());
    touches.OnTouchBegan.Add(this, &SurfControllerNew::HandleOnTouchBegan);
    touches.OnTouchMoved.Add(this, &SurfControllerNew::HandleOnTouchMoved);
    touches.OnTouchEnded.Add(this, &SurfControllerNew::HandleOnTouchEnded);
    tricksUI->onJumpPressed = {this, &SurfControllerNew::OnJumpButtonPressed};
    tricksUI->onTrickPressed = {this, &SurfControllerNew::OnTrickPressed};
    tricksUI->onTricksReleased.Add(this, &SurfControllerNew::OnTricksWheelReleased);
    Service<RenderWorld>().onDrawGizmos.Add(this, &SurfControllerNew::DrawGizmos);
    if (!mainCamera) mainCamera = Camera::Main();
    if (fingerCam) fingerCam->Object().SetActive(true);
    ResetController();
}

void SurfControllerNew::ResetController() {
    currentSwivelAngle = 0;
    swivelMaxWorkingAngle_ = swivelMaxAngle;
    turnBack.cutbackExtraAngle = 0;
    turnBack.hasReversedCutback = false;
    turnBack.dotForwardAtCutbackApex.reset();
    waveTSpeed = 0;
    speed.maxSpeedGainRateWorkingValue = maxSpeedGainRate;
    speed.maxSpeedDecayRateWorkingValue = maxSpeedDecayRate;
    move.lastExecutedMove = ScoreMoveType::NONE;
    move.repeatMoveMultiplier = 1;
    trickPressAndRelease = {};
    // The meter starts full, so PointsToJumpPercent is 1 and the first aerial needn't be earned.
    pointsToJump = pointsNeededToJumpAgain;
    Run().isNewJumpTouch = true;
}

RunHost& SurfControllerNew::Run() const {
    return surfer->Run();
}

Vector3 SurfControllerNew::Heading() const {
    return surfer->Pivot().Forward();
}

// Passing z first measures the angle from along the wave toward down the face, the same sense as
// currentSwivelAngle.
float SurfControllerNew::HeadingAngle() const {
    return QKMath::AngleFromVector2({Heading().z, Heading().x});
}

bool SurfControllerNew::IsInMovementArea(const QKTouch& touch) const {
    return InputHelper::GetNormalizedTouch(touch.Position()).x >= tricksUI->trickTouchLimit;
}

void SurfControllerNew::HandleOnTouchBegan(const QKTouch& touch, TouchType) {
    if (!IsInMovementArea(touch)) return;
    // A later touch in the area takes over from an earlier one, whose moves and end are then
    // ignored.
    thumb.movementTouchID = touch.Id();
    thumb.deltaHistory.Clear();
    thumb.amplitudeHistory.Clear();
    // Recording the starting height lets the first move count: from 400 to 460 on a screen 1200
    // high gives an amplitude of 0.05.
    thumb.amplitudeHistory.Add(touch.Position().y);
}

void SurfControllerNew::HandleOnTouchMoved(const QKTouch& touch, TouchType) {
    // An empty movementTouchID equals no id, so nothing is recorded when no thumb is being
    // followed.
    if (thumb.movementTouchID != touch.Id()) return;
    const Vector2 delta = touch.DeltaPosition();
    // The squared length makes quick strokes weigh more: a delta twice as long counts four times.
    thumb.deltaHistory.Add(LengthSquared(delta));
    thumb.amplitudeHistory.Add(touch.Position().y);
    // Mirrored on waves surfed to the left, so that the sign means the same along the wave in both
    // directions.
    thumb.moveTouchDeltaX = Run().surfToLeft ? -delta.x : delta.x;
    thumb.moveTouchDeltaY = delta.y;
}

void SurfControllerNew::HandleOnTouchEnded(const QKTouch& touch, TouchType) {
    if (thumb.movementTouchID != touch.Id()) return;
    // The amplitude and speed already measured are left alone; MeasureStep fades them, to about
    // half after 23 steps.
    thumb.movementTouchID.reset();
    thumb.deltaHistory.Clear();
    thumb.amplitudeHistory.Clear();
}

void SurfControllerNew::OnStep() {
    if (!surfer->HasWave()) return;
    MeasureStep();
    // While a tube is being prepared, the surfer is sent to its distance anew on each step, before
    // steering.
    if (surfer->tube.preparePipe) {
        surfer->MoveToDistance(surfer->ocean->GetPipeDistance(surfer->ocean->WaveFinal()->pipeRange.x));
    }
    if (surfer->surfMode == SurfMode::Aerial) {
        SteerInAir();
    } else if (surfer->surfMode == SurfMode::Pipe) {
        BalanceInTube();
    } else {
        SteerOnFace();
        UpdateSpeed();
    }
    // Comes before RememberStep, because a landing or a tube exit shows only as a difference from
    // lastSurfMode_.
    DetectTricks();
    RememberStep();
    ScrollWater();
}

void SurfControllerNew::MeasureStep() {
    if (thumb.movementTouchID) {
        thumb.moveTouchAmp = thumb.amplitudeHistory.Range() / Screen::kHeight;
        thumb.moveTouchSpeed = thumb.deltaHistory.Sum() / Screen::kHeight;
    } else {
        thumb.moveTouchAmp *= kTouchFade;
        thumb.moveTouchSpeed *= kTouchFade;
    }
    dotPointDown = Heading().x;
    dotForward = Heading().z;

    // In the air the gap is measured to the water, otherwise up to the crest. A gap of 1.5 with a
    // tolerance of 0.5 leaves 1, and one below 0.5 leaves 0.
    const float gap = surfer->surfMode == SurfMode::Aerial
                          ? -surfer->GetDepth(surfer->Position()) - trickCircleGoingDownTolerance
                          : surfer->GetVectorToCrest().y - trickCircleGoingUpTolerance;
    trickDistToCrest = std::max(gap, 0.0f);
}

void SurfControllerNew::RememberStep() {
    const Vector3 heading = Heading();
    angularMovementDelta_ = SignedAngle(Vector2(heading.z, heading.x), Vector2(lastForward_.z, lastForward_.x));
    // Stored without its sign, so that turns to and fro add up instead of cancelling out.
    swivelAmpHistory_.Add(std::abs(angularMovementDelta_));
    lastForward_ = heading;
    lastRotationSpeed_ = surfer->currentRotationSpeed;
    lastSurfMode_ = surfer->surfMode;
}

/// The pattern on the water streams past faster the faster the surfer goes.
void SurfControllerNew::ScrollWater() {
    Vector2& scroll = surfer->ocean->autoOffsetDir;
    if (surfer->surfMode == SurfMode::Wipeout) {
        // Until the surfer has hit the water, the pattern keeps its last pace.
        if (surfer->fall.wipeoutHasFallenInWater) scroll *= kScrollFade;
    } else if (surfer->surfMode == SurfMode::Pipe) {
        scroll = kTubeScroll;
    } else {
        const float slowest = speed.maxSpeedDecayRateWorkingValue;
        // The speed's place between the working limits: with limits of -1 and 3, a speed of 1
        // gives 0.5 and a pace of 0.6. The boost after a tube is added past the clamp, so the
        // share can exceed 1, and the unclamped blend lets the pace follow.
        const float share = (waveTSpeed - slowest) / (speed.maxSpeedGainRateWorkingValue - slowest);
        const float facing = Clamp01(Heading().z);
        const float pace = LerpUnclamped(kSlowestScroll, 1, share) * (surfer->IsTakingOff() ? facing : 1);
        // The sideways part follows the heading at once and vanishes when facing backwards; the
        // forward part closes 5% of the difference per step, which smooths jumps in speed.
        scroll = {surfer->ocean->initialAutoOffsetDir.x * facing, Lerp(scroll.y, pace, kScrollResponse)};
    }
}

}  // namespace driftline

#pragma once

#include <string_view>

#include "engine/core/Event.h"

#include "framework/input/QKTouchInputManager.h"
#include "surfer/control/ControlSettings.h"
#include "surfer/control/ControlState.h"
#include "surfer/host/TrickWheel.h"

namespace driftline {

class RunHost;

/// Turns touches into riding: dragging up and down swivels the board, a flick back starts a cutback, the trick wheel
/// arms aerials, and holding a half of the screen balances in the tube. It also keeps the speed along the wave, and
/// grades and chains finished moves.
class SurfControllerNew : public Component, public ControlSettings {
public:
    float currentSwivelAngle = 0;  ///< The heading asked for: 0 along the wave, positive down the face.
    float dotPointDown = 0;        ///< The heading's x.
    float dotForward = 0;          ///< Its z.
    float waveTSpeed = 0;

    bool goToAerialPressed = false;  ///< An aerial is armed.
    float pointsToJump = 0;
    float trickDistToCrest = 0;  ///< The height still to go until the moment to tap.
    TimingTaps trickPressAndRelease;

    float chainMultiplier = 1;
    float swivelContinuousTime = 0;

    /// Each finished move, with its grade, as it goes to the run.
    Event<Score, MovePerformance> onMoveGraded;

    MovementTouch thumb;
    CutbackState turnBack;
    SpeedState speed;
    MoveState move;
    ChainState chain;

    void ResetController();
    /// Disarms, and forgets the move under way without grading it.
    void CancelMove();

    bool CanSwivel() const;
    bool IsSwiveling() const;
    /// Degrees turned in the last second and a half.
    float SwivelAmplitudeHistory() const { return swivelAmpHistory_.Sum(); }
    bool CanTurnBack() const;
    bool JustReversed() const;
    bool IsTurnedBack() const;
    bool ShouldPassivelyLooseSpeed() const;

    /// 1 or more once an aerial can be armed.
    float PointsToJumpPercent() const { return pointsToJump / pointsNeededToJumpAgain; }
    TrickWheel::JumpUIState OnJumpButtonPressed();
    bool OnTrickPressed(int index);
    void OnTricksWheelReleased();
    bool TryStartTrick(std::string_view trick);

    // For tutorials.
    bool JumpLock() const { return jumpLock_; }
    void SetJumpLock(bool locked);
    bool TrickLock() const { return trickLock_; }
    void SetTrickLock(bool locked);
    /// Taps for the player.
    void ForceTrickArrowTap(float factor);
    float GetTrickArrowsValue() const;

    /// Opens the score entries of moves that begin, and grades those that have just ended.
    void DetectTricks();

    Vector2 TouchToUI(Vector2 screenPos) const;
    void TapHint(Vector2 uiPos);
    void LaneHint(Vector2 uiPos, Vector3 worldPos);

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

    REFLECT_DERIVED(SurfControllerNew, ControlSettings)

private:
    RunHost& Run() const;
    Vector3 Heading() const;
    /// From +z toward +x, in [0, 360).
    float HeadingAngle() const;
    void MeasureStep();
    void RememberStep();
    void ScrollWater();
    void DrawGizmos();

    bool IsInMovementArea(const QKTouch& touch) const;
    void HandleOnTouchBegan(const QKTouch& touch, TouchType);
    void HandleOnTouchMoved(const QKTouch& touch, TouchType);
    void HandleOnTouchEnded(const QKTouch& touch, TouchType);

    void SteerOnFace();
    void Swivel();
    void RelaxTurnRate();
    void KeepWithinLanes();
    void LimitSwivel();
    void ApplyHeading();
    void RelaxTakeOffFactor();
    void SetWaterJet(bool active, float force = 0);

    void ReadCutbackFlicks();
    void QuickenTurn(float flick, float gain);
    void StepCutback();
    void TurnBack();
    void EndCutback();

    void UpdateSpeed();
    float SpeedCeiling() const;
    void Carve();
    void Coast();
    void PushThroughTakeOff();
    void UpdateBalance();
    void RelaxSpeed();

    void ApproachLip();
    void SteerInAir();
    void UpdateTimingCircle();
    void ReadTimingTap(const QKTouch& touch);
    void ConfirmTap(std::optional<float>& tap, float value);
    void MissTap(std::optional<float>& tap);
    /// x is the spin asked for, y the rail to grab: 1 the front, -1 the back.
    std::optional<Vector2> ReadGrabStick(const QKTouch& touch);
    void SpinAndGrab(Vector2 stick);
    void BalanceInTube();

    void DetectAerialMove();
    void OpenAerial(Score source);
    void OpenAerialTrick();
    void FinishAerial();
    void EvaluateExecutedMove();
    float Deviation() const;
    void ApplyRepeatPenalty();

    void EvaluateChain(bool justFinishedTrick, bool immuneToSwivelCancel);
    void LinkChain();
    void UpdateSwivelStreak(bool immuneToSwivelCancel);
    bool IsSwivelingHard() const;

    float swivelMaxWorkingAngle_ = 0;
    int outsideSwivelBounds_ = 0;  ///< 1 too near the crest, -1 too far from it.
    float angularMovementDelta_ = 0;
    History swivelAmpHistory_{1.5f};
    Vector3 lastForward_{0};
    float lastRotationSpeed_ = 0;
    SurfMode lastSurfMode_ = SurfMode::LieOnBoard;
    std::optional<float> timeAtAerialStart_;  ///< Real time.
    bool jumpLock_ = false;
    bool trickLock_ = false;
};

}  // namespace driftline

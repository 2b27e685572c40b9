#pragma once

#include <string_view>

#include "ocean/water_fx/WaveRider.h"
#include "surfer/body/SurferSettings.h"
#include "surfer/body/SurferState.h"

namespace driftline {

class AnimatorController;
class CharacterPrefs;
class FoamFan;
class RunHost;
class SurfControllerNew;
class SurferAvatar;
class SurferHud;
class WakeBase;
class WaveGenerator;

/// The surfer's body. No physics moves it: each step places it from its distance to the crest, its wave time and the
/// height of the water there. The touch controller steers it, and a running trick takes it over.
///
/// +x runs from the crest down the face, +z along the wave; riding forward lowers `waveT`.
class Surfer : public WaveRider, public SurferSettings {
public:
    using SurfMode = driftline::SurfMode;
    using GrabMode = driftline::GrabMode;
    using AerialType = driftline::AerialType;
    using WipeoutReason = driftline::WipeoutReason;

    static constexpr float kPipeGaugeHidden = -10;

    SurfMode surfMode = SurfMode::LieOnBoard;
    float waveT = 0;
    float currentCrestDistance = 30;
    float speedX = 0;
    float speedXInfluence = 1;

    Vector3 desiredForward{0};
    float currentRotationSpeed = 0;
    float forceRotationDir = 0;  ///< -1 or 1 forces the side of the next step's turn.
    SpringVariable rotationParamScale{"RotationParamScale", 1, 0.5f, 0.5f};
    RotationParams rotationParams;
    AngleParams pitchParams;
    AngleParams rollParams;
    bool moveToLane = false;
    float desiredCrestDistance = 30;

    AssetRef<SurfTrick> currentTrick;
    AerialType aerialType = AerialType::Aerial;
    GrabMode grab = GrabMode::None;
    GrabMode lastGrabType = GrabMode::None;  ///< Of the current or last aerial.
    float aerialRotation = 0;                ///< The player's spin input.
    Vector3 velocity{0};                     ///< In the air its z drives the wave's clock.

    float pipeUIValue = kPipeGaugeHidden;  ///< The offset across the tube, from -1 to 1.
    TubeState tube;
    FallState fall;
    MeasuredMotion motion;
    PoseSprings springs;
    bool wakeEnable = true;

    Ref<WaveGenerator> ocean;
    Ref<SurfControllerNew> sc;
    Ref<SurferAvatar> customizedObject;
    Ref<Animator> animator;

    /// Binds the parts around it. A ghost gives the look to wear.
    void Setup(const CharacterPrefs* prefs = nullptr);
    /// Back on the board, paddling in front of the crest.
    void ResetSurfer();
    void ResetSurferPos();
    RunHost& Run() const;

    // Take-off.
    void Rise();
    bool IsTakingOff() const;
    /// Also for `tolerance` seconds after the rise.
    bool IsTakingOff(float tolerance) const;

    // Steering.
    /// Heads for a distance from the crest, turning `aggressionFactor` times as hard at first.
    void MoveToDistance(float dist, float aggressionFactor = 1);
    /// Ends once the cosine between the heading and the desired one has stayed above `tolerance` for `stableTime`.
    SequenceHandle PointTo(Vector3 direction, float tolerance, float stableTime = 0, Drift drift = {});
    void DisplaceZ(const Drift& drift);
    void AdvanceAcrossWave();
    void InfluenceForwardSpeed(float speed);
    void SetWaveLimit(bool enable, Vector2 limit);
    void ForceRotationDirDown(float dir) { forceRotationDir = dir; }
    Sequence ForceRotationDownCR(float dir);
    void SetRotationSpeedAllParams(float rotationSpeed, float rate);
    void SetRotationSpeedScaleFeedback(float scale);
    float GetRotationAcceleration() const { return rotationParams.maxRotationAcceleration * rotationParamScale.value; }
    float GetMaxRotationSpeed() const { return rotationParams.maxRotationSpeed * rotationParamScale.value; }

    // Tricks.
    bool RunTrick(std::string_view name);
    bool RunTrick(const AssetRef<SurfTrick>& trick);
    /// Leaves the trick's turning and tilting in force.
    void StopTrick();
    /// Whether the running trick's name contains `trick`.
    bool IsTrick(std::string_view trick) const;
    void SetDefaults();
    void SetRotationParams(const RotationParams& params) { rotationParams = params; }
    void SetupTrickOverrides(const SurfTrick& trick);
    void SetupTrickAnimator(const AssetRef<AnimatorController>& controller);
    bool IsPlayingTrickAnimation() const;
    /// Turns the body to `rotation` about the chosen axes.
    void SetManualRotations(bool rotX, bool rotY, bool rotZ, Quaternion rotation);
    void SetPumping(float value) { springs.pumpingValue.SetTargetValue(value); }
    bool IsPumping() const { return springs.pumpingValue.TargetValue() > 0; }

    // The air.
    void PrepareLaunch(int trickIndex);
    void RunAerial(int trickIndex);
    void AerialEnd();
    void Land();
    void SetGrab(GrabMode newGrab);

    // The tube.
    void GotoPipe();
    void ExitPipe();
    void SetPreparePipe(bool prepare);
    void ChangePipeDistance(float delta) { tube.pipeDistanceVelocity += pipeDistanceAcceleration * delta; }
    /// The point at crest height on the line through the tube, at a wave time.
    Vector3 PipeCentre(float t) const;
    Vector3 GetPipePosition(bool accountForDistance, bool accountForDepth, bool accountForTurbulenceY) const;

    // The end of a ride.
    /// Only a surfer on the face can fall.
    void Wipeout(WipeoutReason reason);
    void EnableCelebration(bool enable);
    bool IsCelebrating() const { return static_cast<bool>(celebrateCR_); }
    bool IsLosingBalance() const;
    bool CanLoseBalance() const;

    // Queries.
    Vector3 Position() const { return Object().Position(); }
    SceneObject& Pivot() const { return rotationTarget ? *rotationTarget : Object(); }
    Vector3 ForwardXZ() const;
    Vector3 GetCrestPos() const;
    Vector3 GetVectorToCrest() const { return GetCrestPos() - Position(); }
    float GetDistanceToCrest() const { return Position().x - GetCrestPos().x; }
    /// Positive under water.
    float GetDepth(Vector3 position, Vector3* normal = nullptr) const;
    float GetWaveT(float z) const;
    /// Its start, centre and end.
    Vector3 GetSweetSpotValues() const;
    Vector2 WaveScale() const;
    float InitialCrestDistance() const { return initialCrestDistanceFactor * WaveScale().x; }
    Vector2 SpeedDownZoneX() const { return speedDownZoneXFactor * WaveScale().x; }
    bool HasWave() const;
    bool IsAnimating() const;
    bool IsInAnimationState(std::initializer_list<std::string_view> names) const;
    SceneObject* HeadMountpoint();
    SceneObject* PipeHandInWaterRaycastSource();

    float WaveT() const override { return waveT; }
    float SpeedWaveT() const override;
    Vector3 DesiredForward() const override { return desiredForward; }

    void OnCreate() override;
    void OnStart() override { Setup(); }
    void OnStep() override;
    void OnFrame() override;

    REFLECT_DERIVED(Surfer, SurferSettings)

private:
    Sequence ResetSurferDelayed();
    void ResetAnimator();
    void BindOcean();
    void StepMode();
    void MeasureMotion();
    void TimeBehindCrest();

    void StepLieOnBoard();
    Sequence PaddleCR();
    void SetWaveHeight(float height);
    bool ShouldRise(float crestDistance) const;

    void StepSurfing();
    void PlaceOnFace();
    Quaternion TurnToDesiredForward(Vector3 targetDirection);
    Vector3 MakeBoardFloat(Vector3 position) const;
    void UpdatePitchRoll();
    /// From -1 to 1: how far to the right the desired heading lies; absent when it is nearly ahead.
    std::optional<float> TurnDemand() const;
    Sequence PointToCR(Vector3 direction, float tolerance, float stableTime, Drift drift);

    Sequence RunTrickCR(AssetRef<SurfTrick> trick);
    void StepTrick();
    void AbandonTrick();
    void HoldGrab(GrabMode newGrab);

    void TestPipeEntry();
    void EnterPipe(float currentT);
    void StepPipe();
    void PoseInPipe();
    void DriftAcrossPipe();
    bool HasOutstayedEdge();
    void AdvanceAlongPipe();
    void BreakPipe();
    void DisablePipe();
    Sequence RevertCameraToGameplayAfterPipeExitCR(float time);

    void StepWipeout();
    void ThrowBoard();
    void SplashWhenHeadGoesUnder();

    Sequence EnableCelebrationCR();
    Sequence CelebrateCR();
    Sequence PlayCelebrationCR();
    bool IsCelebrationOver(float elapsed) const;

    void UpdateAnimator();
    float RidingStance() const;
    void UpdateWake();
    void UpdateFoamFan();
    void SetFoamStrength(float strength);
    void CycleHandInWater();
    void UpdateHandInWaterFX(bool timer);
    bool TouchWaterWithHand(const SceneObject& hand);
    void SetHandInWaterFX(bool enable);
    void EnableSurfboardFakeAlpha(bool enable);

    mutable Ref<RunHost> run_;
    Ref<SurferHud> inGameUI_;
    Ref<WakeBase> wake_, wakePipe_;
    Ref<FoamFan> leftFoam_, rightFoam_;
    Ref<SceneObject> head_, hand_;
    std::optional<Vector2> waveTLimit_;
    float timeOfRise_ = 0;
    SequenceHandle paddleCR_, trickCR_, actualTrickCR_, enableCelebrationCR_, celebrateCR_;
};

}  // namespace driftline

#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "surfer/body/SurferTypes.h"

namespace driftline {

class Animator;
class Graphic;
class ParticleSystem;
class SurfTrick;
class Template;

/// How a tube ride plays. Offsets across the tube are in units of the wave's x scale, negative toward the wall.
struct TubeSettings {
    bool pipeAutoEnter = false;
    bool wipeoutOnTooMuchPrepare = false;
    float pipePrepareMaxTime = 2;

    Vector2 pipeDistanceToleranceInside{-1, 2};
    float pipeDistanceAcceleration = 4;
    float pipeNoise = 0.1f;  ///< The drift away from the centre line at the start of a ride.
    float pipeNoiseOverTime = 0;
    float pipeMaxNoise = 0.5f;
    float pipeMaxTimeOnEdge = 0;  ///< Over all rides together; 0 lets the edge be ridden for ever.

    float pipeDistanceSpeedUpLimit = 0.2f;  ///< The share of the tolerance within which the surfer outruns the tube.
    float pipeDistancePowerCurve = 1;
    float pipeGainSpeedFactor = 2;  ///< Wave time per second, on the centre line.
    float pipeLoseSpeedFactor = 0;  ///< Likewise, at the edge.
    float pipeScorePower = 1;

    float pipeMaxRoll = 40;
    float pipeTurbulenceOffsetY = 0.05f;
    float pipeTurbulenceAmplitudeY = 0.05f;
    float pipeTurbulenceFrequencyY = 4;  ///< Radians per second.
    float pipeHandInWaterTime = 4;
    float pipeHandInWaterCooldownTime = 4;
    std::vector<Ref<ParticleSystem>> pipeHandInWaterSplash;
    Ref<ParticleSystem> pipePS;
    Ref<Graphic> pipeWarning;
    float pipeWarningThreshould = 0;  ///< How deep in the tube, from 0 to 1, the warning starts to pulse.

    REFLECT(TubeSettings, pipeAutoEnter, wipeoutOnTooMuchPrepare, pipePrepareMaxTime, pipeDistanceToleranceInside,
            pipeDistanceAcceleration, pipeNoise, pipeNoiseOverTime, pipeMaxNoise, pipeMaxTimeOnEdge,
            pipeDistanceSpeedUpLimit, pipeDistancePowerCurve, pipeGainSpeedFactor, pipeLoseSpeedFactor, pipeScorePower,
            pipeMaxRoll, pipeTurbulenceOffsetY, pipeTurbulenceAmplitudeY, pipeTurbulenceFrequencyY, pipeHandInWaterTime,
            pipeHandInWaterCooldownTime, pipeHandInWaterSplash, pipePS, pipeWarning, pipeWarningThreshould)
};

/// Everything about a surfer that a designer sets. Effects whose objects are left out are skipped.
struct SurferSettings : TubeSettings {
    Ref<SceneObject> surferSpawnPos;  ///< Its rotation is the surfer's at every reset.
    Ref<SceneObject> rotationTarget;  ///< Carries board and rider; the surfer's own object by default.
    std::vector<AssetRef<SurfTrick>> tricks;
    Ref<Animator> trickAnimator;

    // Take-off.
    RiseMode riseMode = RiseMode::AutoDistance;
    float initialCrestDistanceFactor = 42;
    float autoRiseCrestDistance = 30;
    float autoRiseAngle = 10;

    // Across the wave.
    float accelerationX = 15;
    float maxSpeedX = 15;
    float dragSpeedX = 0.95f;  ///< Per step.
    Vector2 speedDownZoneXFactor{28, 58};
    float moveToLaneFactor = 0.5f;  ///< The x of the heading toward a lane, for a z of 1.
    RotationParams defaultRotationParams;

    // On the water.
    std::vector<Ref<SceneObject>> floaters;  ///< The first is the reference; the others tilt the board.
    float dampeningFloating = 0;             ///< The share of the gap to the surface that a step leaves open.
    AngleParams defaultPitchParams;
    AngleParams defaultRollParams;

    // Effects.
    float foamFanStrength = 2;
    float foamFanPower = 2;
    Ref<SceneObject> wakeSpawnPoint;
    Ref<ParticleSystem> waterSplash;
    AssetRef<Template> waterSplashPrefab;
    Ref<SceneObject> wipeoutCameraTarget;
    Ref<SceneObject> floatingEffect;

    REFLECT_DERIVED(SurferSettings, TubeSettings, surferSpawnPos, rotationTarget, tricks, trickAnimator, riseMode,
                    initialCrestDistanceFactor, autoRiseCrestDistance, autoRiseAngle, accelerationX, maxSpeedX,
                    dragSpeedX, speedDownZoneXFactor, moveToLaneFactor, defaultRotationParams, floaters,
                    dampeningFloating, defaultPitchParams, defaultRollParams, foamFanStrength, foamFanPower,
                    wakeSpawnPoint, waterSplash, waterSplashPrefab, wipeoutCameraTarget, floatingEffect)
};

}  // namespace driftline

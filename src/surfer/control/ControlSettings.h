#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class Aerial;
class Camera;
class Cutback;
class FingerTrailCamera;
class RectTransform;
class Surfer;
class SurferHud;
class SurferTrickList;
class TimingCircle;
class TrickWheel;

/// Everything about the touch controller that a designer sets.
struct ControlSettings {
    Ref<Surfer> surfer;
    AssetRef<Aerial> aerial;
    AssetRef<Cutback> cutback;
    AssetRef<SurferTrickList> tricksList;

    // These are looked up in the scene when left out.
    Ref<TrickWheel> tricksUI;
    Ref<TimingCircle> timingArrows;
    Ref<SurferHud> inGameUIManager;
    Ref<FingerTrailCamera> fingerCam;
    Ref<Camera> mainCamera;

    Ref<RectTransform> tapHint, laneHint;
    Ref<SceneObject> arrowPivot;

    // Swivelling. Angles run from straight along the wave, positive down the face.
    float minCrestDistance = 4;
    float maxCrestDistance = 15;
    float touchDeltaSwivelInfluence = 5;  ///< Degrees per second for each pixel of a frame's vertical move.
    float swivelMaxAngle = 25;
    float swivelVisualAngleCompensation = 10;  ///< Shifts both limits toward the crest.

    // Cutbacks.
    float cutbackAngleSpeed = 9;  ///< Degrees per second for each pixel of a frame's horizontal move.
    float touchDeltaCutbackInfluence = 1.5f;
    float cutbackSpeedDecayMult = 25;
    float cutbackEndSpeedGain = 5;

    // Speed along the wave.
    float speedDecayRate = -0.075f;
    float maxSpeedDecayRate = -0.06f;  ///< The lowest speed.
    float speedGainRate = 0.025f;      ///< Per degree turned.
    float maxSpeedGainRate = 0.055f;   ///< The highest speed.
    float swivelSpeedGain = 5;

    // Aerials.
    float pointsNeededToJumpAgain = 50;
    float pointsToJumpPerSecond = 5;
    float pointsToJumpFromSwivel = 120;
    float maxAerialRotation = 2;
    float trickCircleGoingUpTolerance = 0.35f;  ///< This far under the crest, a tap is exactly on time.
    float trickCircleGoingDownTolerance = 1;    ///< Likewise, this far above the water.
    float trickTapDistanceScaleUP = 3;          ///< The gap at which the timing circle is widest.
    float trickTapDistanceScaleDown = 2;
    float trickTapTimingTolerance = 0.9f;

    float pipeHandlingFactor = 4;
    float chainExpireTime = 7;

    REFLECT(ControlSettings, surfer, aerial, cutback, tricksList, tricksUI, timingArrows, inGameUIManager, fingerCam,
            mainCamera, tapHint, laneHint, arrowPivot, minCrestDistance, maxCrestDistance, touchDeltaSwivelInfluence,
            swivelMaxAngle, swivelVisualAngleCompensation, cutbackAngleSpeed, touchDeltaCutbackInfluence,
            cutbackSpeedDecayMult, cutbackEndSpeedGain, speedDecayRate, maxSpeedDecayRate, speedGainRate,
            maxSpeedGainRate, swivelSpeedGain, pointsNeededToJumpAgain, pointsToJumpPerSecond, pointsToJumpFromSwivel,
            maxAerialRotation, trickCircleGoingUpTolerance, trickCircleGoingDownTolerance, trickTapDistanceScaleUP,
            trickTapDistanceScaleDown, trickTapTimingTolerance, pipeHandlingFactor, chainExpireTime)
};

}  // namespace driftline

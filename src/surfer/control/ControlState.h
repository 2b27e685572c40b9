#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "surfer/body/SurferTypes.h"
#include "surfer/control/History.h"
#include "surfer/tricks/Score.h"

namespace driftline {

enum class ScoreMoveType { NONE, AERIAL, AERIAL_GRAB, AERIAL_TRICK, CHAIN, CUTBACK, PIPE };
REFLECT_ENUM(ScoreMoveType, NONE, AERIAL, AERIAL_GRAB, AERIAL_TRICK, CHAIN, CUTBACK, PIPE)

/// BEFORE lags behind the sweet spot, toward the curl; AFTER is out on the shoulder.
enum class SweetSpotZone { BEFORE, IN, AFTER };

/// The steering finger.
struct MovementTouch {
    std::optional<int> movementTouchID;
    // The last frame's move in pixels, which every step of the next frame applies. x is mirrored on a left-hander.
    float moveTouchDeltaX = 0;
    float moveTouchDeltaY = 0;
    float moveTouchAmp = 0;    ///< The last second's vertical sweep, as a share of the screen.
    float moveTouchSpeed = 0;  ///< Its squared moves, over the screen's height.
    History deltaHistory{1};
    History amplitudeHistory{1};
};

/// Times are real time.
struct CutbackState {
    static constexpr float kNever = -std::numeric_limits<float>::infinity();

    float cutbackExtraAngle = 0;  ///< Degrees allowed beyond the swivel limit; -1 for the step after it is done.
    bool hasReversedCutback = false;
    float cutbackStartTime = kNever;
    float reverseCutbackTime = kNever;
    float cutbackEndTime = kNever;
    std::optional<float> dotForwardAtCutbackApex;
    float cutbackDotForScore = 0;
    float lastBigDelta = 0;  ///< The flick that started it, as a share of the screen's width.
};

struct SpeedState {
    float maxSpeedDecayRateWorkingValue = 0;  ///< The bounds in force.
    float maxSpeedGainRateWorkingValue = 0;
    float loseSpeedForce = 0;  ///< Extra braking, built up while turned back.
    float behindSweetSpotTimer = 0;
    SweetSpotZone sweetZone = SweetSpotZone::IN;
};

/// The two taps of an aerial trick, each as its distance from the perfect moment.
struct TimingTaps {
    std::optional<float> press;
    std::optional<float> release;
};

struct MoveState {
    ScoreMoveType currentScoreMove = ScoreMoveType::NONE;
    AerialType currentAerialTypeForScore = AerialType::Aerial;
    Score aerialSource = Score::Aerial;  ///< The entry that the aerial under way opened.
    ScoreMoveType lastExecutedMove = ScoreMoveType::NONE;
    AerialType lastExecutedAerialType = AerialType::Aerial;
    float repeatMoveMultiplier = 1;
    float pipeSurfTime = 0;
};

struct ChainState {
    bool isChain = false;
    float chainTimeBufferAtStart = 0;  ///< Seconds left in which a swivel links the last move.
    float chainOngoingTimer = 0;       ///< Since the last link.
    float chainTimerCounter = 0;       ///< Since the first.
    int chainTricksCounter = 0;
    float swivelTimerToCancelContinuos = 0;  ///< The pauses of the swivel streak, added up.
};

}  // namespace driftline

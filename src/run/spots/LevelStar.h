#pragma once

#include <string>

#include "engine/core/Reflect.h"
#include "surfer/tricks/Score.h"

namespace driftline {

/// One of a stage's three objectives. Each type reads only its own thresholds.
struct LevelStar {
    enum class StarType { SCORE, TRICK, AERIAL, PIPE, NO_WIPEOUT, PERFECT_TRICKS, CHAIN_TRICKS, SWIVEL_TIME };
    REFLECT_NESTED_ENUM(StarType, SCORE, TRICK, AERIAL, PIPE, NO_WIPEOUT, PERFECT_TRICKS, CHAIN_TRICKS, SWIVEL_TIME)

    StarType type = StarType::SCORE;
    std::string objectiveMessage;
    float scoreToBeat = 0;  ///< In a single heat.
    Score trickType = Score::Surfing;
    float rotationNeeded = 0;  ///< Degrees.
    float pipeTime = 0;
    int numberOfPerfectTricks = 0;  ///< In a single heat.
    int numberOfChainTricks = 0;
    float timerForChainedTricks = 0;  ///< The chain must last at least this long.
    float swivelTime = 0;

    bool IsScore() const { return type == StarType::SCORE; }
    bool IsTrick() const { return type == StarType::TRICK; }
    bool IsAerial() const { return type == StarType::AERIAL; }
    bool IsPipe() const { return type == StarType::PIPE; }
    bool IsNoWipeout() const { return type == StarType::NO_WIPEOUT; }
    bool IsPerfectTricks() const { return type == StarType::PERFECT_TRICKS; }
    bool IsChainTricks() const { return type == StarType::CHAIN_TRICKS; }
    bool IsSwivel() const { return type == StarType::SWIVEL_TIME; }

    REFLECT(LevelStar, type, objectiveMessage, scoreToBeat, trickType, rotationNeeded, pipeTime, numberOfPerfectTricks,
            numberOfChainTricks, timerForChainedTricks, swivelTime)
};

}  // namespace driftline

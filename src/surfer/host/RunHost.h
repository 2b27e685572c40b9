#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "surfer/tricks/Score.h"

namespace driftline {

/// What riding needs of the run around it, and of the game's services. A scene with a live surfer has one.
class RunHost : public Component {
public:
    bool surfToLeft = false;  ///< The picture is mirrored, and so is sideways input.
    bool isShowtime = false;
    bool isNewJumpTouch = false;  ///< Cleared by arming an aerial, set again by letting go of the wheel.
    int wipeoutCounter = 0;
    float heatTimeRemaining = 0;

    /// Opens or extends the entry of a move under way.
    virtual void AddScore(Score type, float modifier) = 0;
    /// Closes it.
    virtual void FinishTrickForScore(Score moveType, MovePerformance movePerformance, float performanceMult) = 0;
    virtual void EvaluatePipeTimeForStars(float pipeTime) = 0;
    virtual void EvaluateSwivelTime(float swivelTime) = 0;
    virtual void EvaluateChainForStars(float chainTime, int chainTricks) = 0;

    virtual void NewWave(bool newHeat, float delay) = 0;
    virtual void SetSlowMotion(float trickSlowMotion) = 0;

    virtual void RegisterEvent(std::string_view eventName) = 0;
    virtual void RegisterEventWithFloat(std::string_view eventName, float extraData) = 0;
    virtual void PlaySound(std::string_view soundName) = 0;
    virtual bool IsTutorialActive() const = 0;
};

}  // namespace driftline

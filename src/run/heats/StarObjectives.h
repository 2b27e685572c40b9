#pragma once

#include <functional>
#include <span>
#include <vector>

#include "run/spots/LevelStar.h"
#include "surfer/body/SurferTypes.h"

namespace driftline {

struct ExecutedTrick;
struct LevelState;

/// Tests a stage's objectives during a run. Every test marks the stars that pass in `state.levelStarsTemp` and returns
/// whether any did, also when it was met before.
class StarObjectives {
public:
    explicit StarObjectives(std::span<const LevelStar> requirements);

    bool EvaluateScore(LevelState& state, float heatScore) const;
    /// For every graded move. Only aerials look at `lastGrab`.
    bool EvaluateMove(LevelState& state, const ExecutedTrick& trick, MovePerformance grade, GrabMode lastGrab);
    bool EvaluatePipeTime(LevelState& state, float pipeTime) const;
    bool EvaluateSwivelTime(LevelState& state, float swivelTime) const;
    bool EvaluateChain(LevelState& state, float chainTime, int chainTricks) const;
    /// Also starts the count of perfect moves again.
    bool EvaluateHeatEnd(LevelState& state, int wipeouts);

private:
    bool Mark(LevelState& state, const std::function<bool(const LevelStar&)>& passes) const;

    std::vector<LevelStar> requirements_;
    int perfectTricksCounter_ = 0;
};

}  // namespace driftline

/*
 * Checks what happens in a run against the stage's objectives. Each Evaluate method hands Mark a
 * condition, and Mark tries it on the requirements and sets the matching temporary stars. Those
 * become lasting ones only through LevelState::CommitTempStars. The count of perfect moves is the
 * one thing remembered between calls, so EvaluateHeatEnd has to close each heat.
 */
#include "run/heats/StarObjectives.h"

#include <algorithm>
#include <array>

#include "run/heats/OpenTricks.h"
#include "run/hub/CareerProgress.h"

namespace driftline {
namespace {

/// Tube rides and bonuses test no objective about moves.
constexpr std::array kTestedMoves = {Score::Aerial,        Score::AlleyOop, Score::Superman,
                                     Score::SushiRoll,     Score::Backflip, Score::BacksideAir,
                                     Score::BacksideKerup, Score::Cutback,  Score::RodeoFlip};

/// An aerial with a grab counts as that grab alone, whatever its grade.
bool IsMove(Score wanted, Score done, MovePerformance grade, GrabMode grab) {
    if (done == Score::Aerial && grab != GrabMode::None) {
        return wanted == (grab == GrabMode::Front ? Score::FrontGrab : Score::BackGrab);
    }
    return grade != MovePerformance::FAIL && wanted == done;
}

}  // namespace

// Copies the requirements, so the span need not outlive the constructor.
StarObjectives::StarObjectives(std::span<const LevelStar> requirements)
    : requirements_(requirements.begin(), requirements.end()) {}

bool StarObjectives::Mark(LevelState& state, const std::function<bool(const LevelStar&)>& passes) const {
    bool anyPassed = false;
    // Requirement i belongs to star i, and whichever list is shorter sets the limit. The loop goes
    // on after a pass, since one event can meet several objectives, and it only ever sets stars.
    for (std::size_t i = 0; i < std::min(requirements_.size(), state.levelStarsTemp.size()); ++i) {
        if (!passes(requirements_[i])) continue;
        state.levelStarsTemp[i] = true;
        anyPassed = true;
    }
    return anyPassed;
}

bool StarObjectives::EvaluateScore(LevelState& state, float heatScore) const {
    return Mark(state, [&](const LevelStar& star) { return star.IsScore() && heatScore >= star.scoreToBeat; });
}

bool StarObjectives::EvaluateMove(LevelState& state, const ExecutedTrick& trick, MovePerformance grade,
                                  GrabMode lastGrab) {
    // Other types leave here, before the count of perfect moves can grow.
    if (std::ranges::find(kTestedMoves, trick.type) == kTestedMoves.end()) return false;
    return Mark(state, [&](const LevelStar& star) {
        if (star.IsTrick()) return IsMove(star.trickType, trick.type, grade, lastGrab);
        if (star.IsAerial()) {
            // Unlike a grab objective, a spin objective needs a grade above FAIL even when the
            // aerial had a grab.
            return trick.type == Score::Aerial && grade != MovePerformance::FAIL &&
                   trick.accumulatedRotation >= star.rotationNeeded;
        }
        if (!star.IsPerfectTricks()) return false;
        // Counts only when the stage has such an objective. If it asks for 3, the third perfect
        // move passes, and so do later tested moves until the heat ends.
        if (grade == MovePerformance::PERFECT) ++perfectTricksCounter_;
        return perfectTricksCounter_ >= star.numberOfPerfectTricks;
    });
}

bool StarObjectives::EvaluatePipeTime(LevelState& state, float pipeTime) const {
    return Mark(state, [&](const LevelStar& star) { return star.IsPipe() && pipeTime >= star.pipeTime; });
}

bool StarObjectives::EvaluateSwivelTime(LevelState& state, float swivelTime) const {
    return Mark(state, [&](const LevelStar& star) { return star.IsSwivel() && swivelTime >= star.swivelTime; });
}

bool StarObjectives::EvaluateChain(LevelState& state, float chainTime, int chainTricks) const {
    return Mark(state, [&](const LevelStar& star) {
        // Both limits must be met by the same call: a long chain with too few tricks doesn't pass.
        return star.IsChainTricks() && chainTime >= star.timerForChainedTricks &&
               chainTricks >= star.numberOfChainTricks;
    });
}

bool StarObjectives::EvaluateHeatEnd(LevelState& state, int wipeouts) {
    // Happens whether or not there were wipeouts, so perfect moves don't add up across heats.
    perfectTricksCounter_ = 0;
    return Mark(state, [&](const LevelStar& star) { return star.IsNoWipeout() && wipeouts == 0; });
}

}  // namespace driftline

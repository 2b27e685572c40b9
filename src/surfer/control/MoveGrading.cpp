/*
 * Recognises moves from changes of surf mode, opens their score entries and grades them when they
 * end. In the air DetectAerialMove keeps currentScoreMove up to date; back on the face,
 * DetectTricks compares the mode with lastSurfMode_ and sends the finished move through
 * EvaluateExecutedMove. That turns a deviation into a grade, applies the repeat multiplier and
 * reports to the run. DetectTricks must run before RememberStep, which overwrites the mode that it
 * compares with.
 */
#include "surfer/control/SurfControllerNew.h"

#include <array>
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "surfer/body/Surfer.h"
#include "surfer/host/RunHost.h"
#include "surfer/host/SurferHud.h"
#include "surfer/tricks/Aerial.h"
#include "surfer/tricks/SurferTrickList.h"

namespace driftline {
namespace {

using enum ScoreMoveType;

/// By MovePerformance.
constexpr std::array kGradeEvents{"TrickFail", "TrickSloppy", "TrickGreat", "TrickPerfect"};

// Halfway between straight along the wave and straight down the face.
constexpr Vector3 kPerfectLanding{0.70710677f, 0, 0.70710677f};
constexpr float kCos80 = 0.17364822f;
constexpr float kPerfectTubeSeconds = 8;
constexpr float kRepeatPenalty = 0.25f;

bool IsAerial(ScoreMoveType move) {
    return move == AERIAL || move == AERIAL_GRAB || move == AERIAL_TRICK;
}

// Plain aerials and grabs both fall to the default table.
const MoveScore& TableFor(const SurferTrickList& list, ScoreMoveType move) {
    switch (move) {
        case AERIAL_TRICK: return list.aerialTrickScoreEval;
        case CHAIN: return list.moveChainScoreEval;
        case CUTBACK: return list.cutbackScoreEval;
        case PIPE: return list.pipeScoreEval;
        default: return list.aerialGrabScoreEval;
    }
}

}  // namespace

void SurfControllerNew::DetectTricks() {
    if (surfer->surfMode == SurfMode::Aerial) return DetectAerialMove();
    if (surfer->surfMode == SurfMode::Pipe) move.currentScoreMove = PIPE;
    if (surfer->surfMode != SurfMode::Surfing) return;

    if (lastSurfMode_ == SurfMode::Aerial) {
        FinishAerial();
    } else if (lastSurfMode_ == SurfMode::Pipe) {
        // A cutback that ended on the step out of the tube waits for the tube's grade, if the tube has none yet.
        const bool cutbackWaits = move.currentScoreMove == CUTBACK;
        if (cutbackWaits) move.currentScoreMove = move.pipeSurfTime > 0 ? PIPE : NONE;
        EvaluateExecutedMove();
        // The time is cleared only now, because the tube's grade above is worked out from it.
        Run().EvaluatePipeTimeForStars(std::exchange(move.pipeSurfTime, 0));
        // Grading has set the move to NONE. Once restored, the cutback is graded on the next step
        // by the branch below, if the surfer is still on the face.
        if (cutbackWaits) move.currentScoreMove = CUTBACK;
    } else if (move.currentScoreMove == CUTBACK) {
        Run().AddScore(Score::Cutback, 1);
        EvaluateExecutedMove();
    }
}

void SurfControllerNew::CancelMove() {
    if (goToAerialPressed) {
        tricksUI->JumpButtonReleased();
        tricksUI->TricksButtonReleased();
    }
    move.currentScoreMove = NONE;
    move.pipeSurfTime = 0;
}

void SurfControllerNew::DetectAerialMove() {
    ScoreMoveType& current = move.currentScoreMove;
    if (surfer->aerialType != AerialType::Aerial) {
        current = AERIAL_TRICK;
        OpenAerialTrick();
    } else if (surfer->grab != GrabMode::None) {
        if (current != AERIAL_GRAB) OpenAerial(surfer->grab == GrabMode::Front ? Score::FrontGrab : Score::BackGrab);
        current = AERIAL_GRAB;
    } else if (current != AERIAL && current != AERIAL_TRICK) {
        // Letting go of a grab also ends up here and makes the move a plain aerial again, whereas
        // a trick stays a trick until the landing.
        OpenAerial(Score::Aerial);
        current = AERIAL;
    }
}

/// A plain aerial and its grabs share one entry.
void SurfControllerNew::OpenAerial(Score source) {
    Run().AddScore(source, Time::StepLength());
    move.aerialSource = Score::Aerial;
    move.currentAerialTypeForScore = move.lastExecutedAerialType = AerialType::Aerial;
}

void SurfControllerNew::OpenAerialTrick() {
    SurfTrick* trick = surfer->currentTrick.get();
    // This runs on each step of the trick; clearing the flag on the first makes sure that one
    // entry is opened, not one per step.
    if (!trick || !std::exchange(trick->canCountAsScore, false)) return;
    if (trick == aerial.get()) aerial->UpdateScoreType(*surfer);
    Log::Trace("wow: adding score: {} | currentTrick: {} | surferAerialType: {}", EnumName(trick->scoreType),
               trick->name, EnumName(surfer->aerialType));
    Run().AddScore(trick->scoreType, Time::StepLength());
    move.aerialSource = trick->scoreType;
    move.currentAerialTypeForScore = surfer->aerialType;
}

void SurfControllerNew::FinishAerial() {
    tricksUI->JumpButtonReleased();
    tricksUI->TricksButtonReleased();
    // A second tap that never came is settled as a miss before the grade is worked out.
    if (move.currentScoreMove == AERIAL_TRICK && !trickPressAndRelease.release) {
        Log::Trace("DOING THE FAIL TIMING FOR @ LAND");
        MissTap(trickPressAndRelease.release);
    }
    EvaluateExecutedMove();
    pointsToJump = 0;
}

void SurfControllerNew::EvaluateExecutedMove() {
    EvaluateChain(true, false);
    const ScoreMoveType finished = move.currentScoreMove;
    if (finished == NONE) return;

    // Read before the taps and the current move are reset below, since both feed the result.
    const float deviation = Deviation();
    const MovePerformance grade = TableFor(*tricksList, finished).EvaluatePerformance(deviation);
    Log::Trace("MOVES | current: {} | last: {} | Aerial: {} | lastAerial: {} | moveDeviation: {}", EnumName(finished),
               EnumName(move.lastExecutedMove), EnumName(move.currentAerialTypeForScore),
               EnumName(move.lastExecutedAerialType), deviation);
    // Compares this move with the last one, so it has to come before either is overwritten.
    ApplyRepeatPenalty();
    trickPressAndRelease = {};
    move.currentScoreMove = NONE;

    const Score source = finished == CUTBACK ? Score::Cutback : finished == PIPE ? Score::Pipe : move.aerialSource;
    // The grade's numeric value picks the name, so the names must keep the order of
    // MovePerformance.
    Run().RegisterEvent(kGradeEvents[static_cast<size_t>(grade)]);
    Run().FinishTrickForScore(source, grade, MoveScore::GetScoreForPerformance(grade) * move.repeatMoveMultiplier);
    onMoveGraded.Raise(source, grade);

    // Only aerials can throw the surfer or are recorded here as the last move.
    if (!IsAerial(finished)) return;
    if (grade == MovePerformance::FAIL) surfer->Wipeout(WipeoutReason::AerialFail);
    move.lastExecutedMove = finished;
    if (finished == AERIAL_TRICK) move.lastExecutedAerialType = move.currentAerialTypeForScore;
}

/// How far the move under way is from perfect, which is 0.
float SurfControllerNew::Deviation() const {
    const auto miss = [&](std::optional<float> tap) {
        // A tap of 0 is perfect and a missing one counts as 1. With a tolerance of 0.5, a press at
        // 0.2 and no release give (0.1 + 0.5) / 2 = 0.3.
        return std::abs(trickTapTimingTolerance * Clamp(tap.value_or(1), -1, 1));
    };
    switch (move.currentScoreMove) {
        case AERIAL:
        // Landing straight along the wave gives about 0.29; facing away from the ideal gives 1,
        // thanks to the floor at 0.
        case AERIAL_GRAB: return 1 - std::max(Dot(surfer->ForwardXZ(), kPerfectLanding), 0.0f);
        case AERIAL_TRICK: return (miss(trickPressAndRelease.press) + miss(trickPressAndRelease.release)) / 2;
        // A full turn back, with a dot of -1, gives 0; stopping at 80 degrees gives 1.
        case CUTBACK: return (turnBack.cutbackDotForScore + 1) / (1 + kCos80);
        // Six seconds give 0.25, and more than eight go below 0.
        case PIPE: return 1 - move.pipeSurfTime / kPerfectTubeSeconds;
        default: return 1;
    }
}

void SurfControllerNew::ApplyRepeatPenalty() {
    const bool isOtherTrick =
        move.currentScoreMove == AERIAL_TRICK && move.currentAerialTypeForScore != move.lastExecutedAerialType;
    if (move.currentScoreMove != move.lastExecutedMove || isOtherTrick) {
        move.repeatMoveMultiplier = 1;
        return;
    }
    // Repeats in a row pay 0.75, 0.5 and then 0.25, where the multiplier stays; the text shows 25,
    // 50 and 75 percent.
    move.repeatMoveMultiplier = std::max(move.repeatMoveMultiplier - kRepeatPenalty, kRepeatPenalty);
    const float percent = 100 - 100 * move.repeatMoveMultiplier;
    inGameUIManager->ShowTextNearSurfer(fmt::format("Monotony \n Penalty \n -{}%", percent), false);
}

}  // namespace driftline

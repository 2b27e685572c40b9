/*
 * Turns moves into points, showtime and stars. AddScore enters a move's points in openTricks_, and
 * nothing reaches the heat's score until FinishTrickForScore takes the trick out, applies the
 * multipliers and passes the result to the display, the recorder, the showtime meter and the star
 * tests. The star tests need the hub's state for the stage and are skipped without it; one that
 * passes refreshes the list through ObjectiveMet.
 */
#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "run/ghost/RecordManager.h"
#include "run/heats/GameplayManager.h"
#include "run/hud/AerialUI.h"
#include "run/hud/IngameUIManager.h"
#include "run/hud/ObjectivesUI.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/tutorial/TutorialManager.h"
#include "surfer/body/Surfer.h"
#include "surfer/control/SurfControllerNew.h"
#include "surfer/tricks/Aerial.h"

namespace driftline {
namespace {

/// Degrees per second for each unit of spin input.
float SpinSpeed(const SurfControllerNew& controller) {
    // The plain aerial's speed stands for every aerial. Without it the degrees come to 0, but the
    // spin still earns its points.
    const auto* plain = controller.aerial ? controller.aerial->aerialParamsOverrides.Find(AerialType::Aerial) : nullptr;
    return plain ? plain->rotationSpeed : 0;
}

}  // namespace

void GameplayManager::AddScore(Score type, float) {
    // Also ends the recursion below, once there is no variety bonus to add.
    if (type == Score::None) return;
    float points = baseScores.Of(type);
    float degrees = 0;
    if (type == Score::AerialRotation) {
        const float spin = std::abs(surfer->aerialRotation) * Time::StepLength();
        degrees = std::abs(SpinSpeed(*surfController)) * spin;
        // Called once a step, this pays the base points for a second of full input. With a base of
        // 100, a maximum of 1 and steps of 0.02 s, each step at full input adds 2 points, and 50
        // steps add 100.
        points *= spin / surfController->maxAerialRotation;
    }
    const ExecutedTrick& trick = openTricks_.Add(type, points, degrees, Time::Now());
    // The trick is shown before the call below, which may add another trick to the same container
    // that this reference points into.
    if (points > 0 && type != Score::Surfing) ui->ShowScoreUI(trick);
    AddScore(openTricks_.VarietyBonus(), 1);
}

void GameplayManager::FinishTrickForScore(Score moveType, MovePerformance movePerformance, float performanceMult) {
    // Taking the trick out means that it can be finished only once.
    std::optional<ExecutedTrick> trick = openTricks_.Take(moveType);
    if (!trick) {
        Log::Error("WARNING: NO MATCH FOUND TO END SCORE UI");
        return;
    }
    trick->SetFinalScore(performanceMult, surfController->chainMultiplier);
    ui->EndScoreUI(*trick, movePerformance);
    // Under the lock the move is still shown, recorded and counted toward showtime and stars; only
    // the two sums stay as they are.
    if (!scoreLock_) {
        score += trick->score;
        totalScore += trick->score;
    }
    ui->UpdateTotalScore();
    PlayTrickSound(moveType, movePerformance);
    if (recorder) recorder->RecordScoreEvent(moveType, trick->score);
    // Measured as the opponent's is, by whole graded moves, so that the results compare like with like.
    if (trick->score > playerBestMove.score) playerBestMove = {RecordManager::GetTimestamp(), moveType, trick->score};
    if (!showtimeLock) AddShowtimePoints(trick->scoreForShowtime);
    if (LevelState* state = StageState()) {
        const bool moveMet = objectives_.EvaluateMove(*state, *trick, movePerformance, surfer->lastGrabType);
        // The single | is deliberate: with || a move that met its goal would keep the score goal
        // from being tested.
        if (moveMet | objectives_.EvaluateScore(*state, score)) ObjectiveMet();
    }
}

void GameplayManager::SetScoreLock(bool locked) {
    scoreLock_ = locked;
    ui->UpdateTotalScore();
}

bool GameplayManager::IsTutorialActive() const {
    return TutorialManager::isTutorialActive();
}

void GameplayManager::ObjectiveMet() {
    ui->objectivesUI->UpdateObjectives(false);
}

void GameplayManager::PlayTrickSound(Score moveType, MovePerformance movePerformance) {
    // Riding the face scores all the time; a sound is for a move that stands out.
    if (moveType == Score::Surfing || movePerformance == MovePerformance::FAIL) return;
    PlaySound(movePerformance == MovePerformance::PERFECT ? "Perfect" : "Trick");
}

// The showtime lesson fills the meter in two moves, whatever they are worth.
static bool IsShowtimeTutorial() {
    // Lower case on both sides lets the word match however the tutorial's name is capitalised.
    std::string name = TutorialManager::GetCurrentTutorial();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("showtime") != std::string::npos;
}

void GameplayManager::AddShowtimePoints(float points) {
    if (showtime.AddPoints(points, IsShowtimeTutorial())) {
        AnalyticsManager::RegisterEvent("ShowtimeFull");
        PlaySound("Showtime");
    } else {
        ui->FlashShowTimeBar();
    }
    AnalyticsManager::RegisterEvent("ShowtimeGain");
    // Refreshed here too, so that the flag is right before the next frame's UpdateShowTime.
    isShowtime = showtime.IsShowtime();
}

void GameplayManager::UpdateShowTime() {
    // Drained first, so that the flag, the bar and the choice of tricks all follow from the same
    // level of the meter.
    showtime.Drain(Time::Delta());
    isShowtime = showtime.IsShowtime();
    ui->UpdateShowTimeBar(isShowtime, showtime.Fraction());
    ui->aerialTricksUI->SetTricksLayout(isShowtime);
}

void GameplayManager::EvaluatePipeTimeForStars(float pipeTime) {
    if (LevelState* state = StageState()) {
        if (objectives_.EvaluatePipeTime(*state, pipeTime)) ObjectiveMet();
    }
}

void GameplayManager::EvaluateSwivelTime(float swivelTime) {
    if (LevelState* state = StageState()) {
        if (objectives_.EvaluateSwivelTime(*state, swivelTime)) ObjectiveMet();
    }
}

void GameplayManager::EvaluateChainForStars(float chainTime, int chainTricks) {
    if (LevelState* state = StageState()) {
        if (objectives_.EvaluateChain(*state, chainTime, chainTricks)) ObjectiveMet();
    }
}

}  // namespace driftline

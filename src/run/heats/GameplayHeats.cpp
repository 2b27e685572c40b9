/*
 * Runs the course of a stage as sequences: fade to black, start a wave, count the heat down, show
 * its result, and after the last heat save and leave for the menu. NewWave leads through RestartCR
 * either to WaitStartWave, for another wave of the same heat, or to EndHeat, after which the
 * continue button starts the next heat or ends the stage. The handles faderCR_, newWaveCR_ and
 * restartCR_ double as state: while one of them is set, the heat timer stands still and a request
 * for an immediate wave is dropped.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/save/SaveSystem.h"
#include "ocean/WaveGenerator.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/hud/HeatCounter.h"
#include "run/hud/IngameUIManager.h"
#include "run/hud/ObjectivesUI.h"
#include "services/network/WifiHelper.h"
#include "run/spots/SurfSpotData.h"
#include "services/analytics/AnalyticsManager.h"
#include "surfer/body/Surfer.h"
#include "surfer/control/SurfControllerNew.h"

namespace driftline {
namespace {

constexpr float kFadeOutSeconds = 0.5f;
constexpr float kDarkRealSeconds = 1;
constexpr float kFadeInSeconds = 1;
constexpr float kRestartDelay = 1.1f;
constexpr float kStageEndFadeSeconds = 1;

}  // namespace

void GameplayManager::FadeTo(Color target, float time, std::function<void()> onEnd) {
    // Stopping a fade also drops its onEnd, so work left to that callback is lost. StartRecordings
    // makes up for this with the heat's recording.
    StopSequence(faderCR_);
    // A fade of no length is over before its handle could be stored.
    const SequenceHandle fade = StartSequence(FadeCR(target, time, std::move(onEnd)));
    faderCR_ = time > 0 ? fade : SequenceHandle();
}

Sequence GameplayManager::FadeCR(Color target, float time, std::function<void()> onEnd) {
    const Color start = fader->color;
    for (float elapsed = 0; time > 0 && elapsed <= time;) {
        fader->color = Lerp(start, target, elapsed / time);
        elapsed += Time::Delta();
        co_await Wait::Frame();
    }
    fader->color = target;
    // Cleared before onEnd, so the callback can start a fade of its own without stopping the
    // sequence that it runs in.
    faderCR_ = {};
    // Lets a frame show the target colour before onEnd, which may compress a recording or load a
    // scene.
    co_await Wait::Frame();
    if (onEnd) onEnd();
}

// The fades run beside the waits; neither is awaited.
Sequence GameplayManager::WaitStartWave(bool newHeat) {
    if (waveName) waveName->text.clear();
    FadeTo(kBlack, kFadeOutSeconds, [this] {
        if (processRecording) RecordHeat();
    });
    // At normal speed the 0.5 s fade is over halfway through this wait, so the wave is reset below
    // while the screen is still black.
    co_await Wait::RealSeconds(kDarkRealSeconds);
    FadeTo(kClear, kFadeInSeconds, [this] { HeatCounter::SetHeat(nHeat + 1); });
    water->SetTime(0);
    clock_.isRunning = false;
    co_await Wait::Seconds(startTime);
    AnalyticsManager::RegisterEvent("StartHeat");
    StartWave(newHeat);
    // Cleared last: until here the heat timer stands still and NewWave drops requests without a
    // delay.
    restartCR_ = {};
}

void GameplayManager::StepHeatTimer(float step) {
    if (!surfer || IsBetweenWaves() || timeLock) return;
    heatTimeElapsed += step;
    heatTimeRemaining -= step;
    if (heatTimeRemaining >= 0) return;

    // This repeats until the surfer is on the open face, so an aerial may land first.
    heatTimeRemaining = 0;
    // A surfer in the tube is brought out first, and a later step ends the heat. In the air
    // nothing happens; the next step takes the zero below zero and asks again.
    if (surfer->surfMode == SurfMode::Pipe) {
        surfer->ExitPipe();
        surfController->DetectTricks();
    } else if (surfer->surfMode == SurfMode::Surfing) {
        surfer->EnableCelebration(true);
        heatTimeRemaining = -1;
    }
}

void GameplayManager::NewWave(bool newHeat, float delay) {
    if (delay > 0) {
        // While one delayed wave is pending, further delayed requests are ignored.
        if (!newWaveCR_) newWaveCR_ = StartSequence(NewWaveCR(newHeat, delay));
    } else if (!IsBetweenWaves()) {
        restartCR_ = StartSequence(RestartCR(newHeat));
        // Moves still open are dropped unscored, since points count only through
        // FinishTrickForScore.
        openTricks_.Clear();
    }
}

Sequence GameplayManager::NewWaveCR(bool newHeat, float delay) {
    co_await Wait::Seconds(delay);
    // Must come before NewWave, which would find this handle set and drop the request.
    newWaveCR_ = {};
    NewWave(newHeat, 0);
}

Sequence GameplayManager::RestartCR(bool newHeat) {
    co_await Wait::Seconds(kRestartDelay);
    if (newHeat) {
        EndHeat();
    } else {
        ui->objectivesUI->ShowObjectives(kObjectivesSeconds);
        StartSequence(WaitStartWave(false));
    }
}

void GameplayManager::EndHeat() {
    // nHeat goes from index to count here: the first heat's score lands at index 0 and nHeat
    // becomes 1. RecordHeat relies on this when it looks up nHeat - 1.
    heatScores.at(nHeat++) = score;
    heatOver_ = true;
    EndRecording();
    const bool isLast = nHeat == kHeatsPerStage;
    const StageScore stage = isLast ? CalculateFinalScore(heatScores) : StageScore();
    // Replaces the running sum of all moves that FinishTrickForScore kept.
    if (isLast) totalScore = stage.total;
    PlaySound(isLast ? "Fanfare" : "Horn");
    ui->ShowEndHeatUI(isLast, score, stage);

    // Tested before the wipeouts are reset and before KeepStageResult, so that a star met by the
    // last heat's end is kept too.
    if (LevelState* state = StageState(); state && objectives_.EvaluateHeatEnd(*state, wipeoutCounter)) ObjectiveMet();
    wipeoutCounter = 0;
    if (isLast) {
        KeepStageResult();
    } else {
        score = 0;
    }
}

void GameplayManager::HeatContinueButtonPressed() {
    // OnFrame refreshes the meter only while heat time remains, so the emptied bar has to be shown
    // from here.
    showtime.Empty();
    UpdateShowTime();
    if (nHeat < kHeatsPerStage) {
        ui->objectivesUI->ShowObjectives(kObjectivesSeconds);
        StartSequence(WaitStartWave(true));
    } else {
        EndStage();
    }
}

/// The best score and a career's stars are kept, and saved, as soon as the last heat ends rather than on continue: a
/// player who closes the game on the stage's results has been paid its coins already and keeps its stars too.
void GameplayManager::KeepStageResult() {
    LevelState* state = spotData_ ? StageState() : nullptr;
    if (!state) return;
    // Taken before the record is raised. With a best of 14 and a total of 17, the results compare
    // 17 with 14, not with itself.
    highscoreBeforeStage = state->playerHighscore;
    state->playerHighscore = std::max(state->playerHighscore, totalScore);
    if (GameManager::Instance()->gameMode == GameMode::CAREER) {
        CommitStars(*state);
    } else {
        SaveSystem::Save(0.0f);
    }
}

void GameplayManager::EndStage() {
    if (spotData_) {
        const GameManager& hub = *GameManager::Instance();
        AnalyticsManager::RegisterLevel(spotData_->spotName, spotData_->spotIndex, hub.currentSpotStage, false, false);
    }
    FadeTo(kBlack, kStageEndFadeSeconds, [this] { LeaveStage(); });
}

void GameplayManager::CommitStars(LevelState& state) {
    if (const int newStars = state.CommitTempStars(); newStars > 0) {
        AnalyticsManager::RegisterStarsAcquired(newStars, spotData_->spotIndex,
                                                GameManager::Instance()->currentSpotStage);
    }
    SaveSystem::Save(0.0f);
}

/// After the black fade of the stage's end.
void GameplayManager::LeaveStage() {
    // No further wave follows the last heat to store its recording, so it is stored here, ahead of
    // Upload.
    if (processRecording) RecordHeat();
    GameManager* hub = GameManager::Instance();
    if (hub && spotData_) {
        const bool uploads = hub->gameMode == GameMode::MULTIPLAYER || hub->isRecordingBuild;
        if ((WifiHelper::isConnectedWifi() || !onlyUploadOnWifi) && uploads) Upload();
        if (hub->gameMode != GameMode::QUICK_SURF) hub->enforcePanel = MenuPanel::STAGE_SELECT;
    }
    Scenes::Load("MenuScene");
}

}  // namespace driftline

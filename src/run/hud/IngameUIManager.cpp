/*
 * Puts the state of a run on screen. Each frame it polls the pipe gauge and the heat clock, while
 * scores, show time and results arrive through calls. TogglePausePanel ties the pause panel to the
 * time scale. At a heat's end ShowEndHeatUI hides the play elements and opens one of two result
 * panels; that panel's button leads to Continue, which lets the run move on, closes the panel and
 * resets the display for the next heat.
 */
#include "run/hud/IngameUIManager.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/WarmUp.h"
#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "framework/ui/AnimatedCounterLabel.h"
#include "frontend/menu/CurrenciesBar.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/hud/AerialUI.h"
#include "run/hud/EndgamePanel.h"
#include "run/hud/ObjectivesUI.h"
#include "run/hud/PopScore.h"
#include "run/spots/SurfSpotData.h"
#include "services/analytics/AnalyticsManager.h"
#include "surfer/body/Surfer.h"

namespace driftline {
namespace {

constexpr float kScoreRollDelay = 1.75f;
constexpr float kSpotNameSeconds = 4;

GameplayManager& Run() {
    return *GameplayManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(IngameUIManager, PauseBtnPressed, ResumeBtnPressed, RestartBtnPressed, BackToMenuBtnPressed,
                   GotoPipe, ExitPipe, HeatEndedButtonPressed, StageEndedBtnPressed)

void IngameUIManager::OnCreate() {
    instance_ = this;
}

void IngameUIManager::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

void IngameUIManager::OnStart() {
    WarmUpInterface(Scenes::Root());
    pausePanel->SetActive(false);
    // Without a hub or spot data the banner is never triggered, and so needs no sequence to send
    // it out.
    if (const GameManager* hub = GameManager::Instance(); hub && hub->GetSurfSpotData()) {
        surfSpotName->text = hub->GetSurfSpotData()->spotName;
        surfSpotAnimator->SetTrigger("In");
        StartSequence(HideSpotNameCR());
    }
    pipeUIContainer->SetActive(false);
    EnableTapToPipe(false);
    EnableTapToExitPipe(false);
    ToggleMultiplayerDataPanel(GameManager::Instance() && GameManager::Instance()->gameMode == GameMode::MULTIPLAYER);
}

// Real time: the banner goes even while the game is paused.
Sequence IngameUIManager::HideSpotNameCR() {
    co_await Wait::RealSeconds(kSpotNameSeconds);
    surfSpotAnimator->SetTrigger("Out");
}

void IngameUIManager::OnFrame() {
    const float balance = Run().surfer->pipeUIValue;
    // The gauge value doubles as a flag: exactly kPipeGaugeHidden means that the surfer is not in
    // a pipe, and any other value is a balance to draw.
    const bool isInPipe = balance != Surfer::kPipeGaugeHidden;
    pipeUIContainer->SetActive(isInPipe);
    if (isInPipe) {
        EnableTapToPipe(false);
        // With the default limit of 32, a balance of 0.5 turns the cursor 16 degrees, and anything
        // beyond 1 stops at 32.
        pipeCursor->SetLocalEulerAngles({0, 0, std::clamp(balance, -1.0f, 1.0f) * pipeRotationLimits});
    }
    // Fractions are cut off, so 65.9 seconds reads 01:05, and a clock below zero reads 00:00.
    const int seconds = static_cast<int>(std::max(Run().heatTimeRemaining, 0.0f));
    timeText->text = Run().timeLock ? "--:--" : fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    // Once time is up the surfer rides out the wave alone.
    if (touchHints) touchHints->SetActive(Run().heatTimeRemaining > 0);
    UpdateOpponentScore();
}

// A request made in a step stays shown through frames that hold no step.
void IngameUIManager::OnLateFrame() {
    swivelHint->SetActive(swivelHintEnable);
    cutbackHint->SetActive(cutbackHintEnable);
    aerialPivot->Object().SetActive(grabUIEnable);
    if (fixedUpdateRan_) swivelHintEnable = cutbackHintEnable = grabUIEnable = fixedUpdateRan_ = false;
}

void IngameUIManager::UpdateTotalScore() {
    if (Run().ScoreLock()) {
        scoreCounter->text->text = "-";
    } else {
        StartSequence(UpdateScoreDelayedCR());
    }
}

Sequence IngameUIManager::UpdateScoreDelayedCR() {
    co_await Wait::RealSeconds(kScoreRollDelay);
    // The counter may have been hidden during the wait, as when a result panel opens; then
    // shownScore_ stays as it was.
    if (!scoreCounter->Object().IsActive()) co_return;
    // Read after the wait, not when the update was asked for, so points scored in between are
    // included.
    const int target = static_cast<int>(Run().score);
    // shownScore_ moves on only in the callback, so a roll begun before that starts from the older
    // value.
    scoreCounter->Animate(shownScore_, target, "{0:000000}", {this, [this, target] { shownScore_ = target; }});
}

void IngameUIManager::UpdateShowTimeBar(bool isShowTime, float percent) {
    // The animator is told only of a change, while the fill is set on every call.
    if (isShowTime != wasShowtime_) showTimeAnim->SetBool("IsShowtime", isShowTime);
    (isShowTime ? showTimeActive_Fill : showTimeIdle_Fill)->fillAmount = percent;
    wasShowtime_ = isShowTime;
}

void IngameUIManager::FlashShowTimeBar() {
    showTimeAnim->SetTrigger("Flash");
}

void IngameUIManager::GotoPipe() {
    Run().surfer->GotoPipe();
}

void IngameUIManager::ExitPipe() {
    Run().surfer->ExitPipe();
}

void IngameUIManager::TogglePausePanel(bool active) {
    isPaused_ = active;
    aerialTricksUI->Object().SetActive(!active);
    if (active) {
        objectivesUI->ShowObjectives(ObjectivesUI::kNoLimit);
    } else {
        objectivesUI->HideObjectives();
    }
    pausePanel->SetActive(active);
    // Resuming returns to the run's current slow motion rather than to 1, so a pause in the middle
    // of slow motion does not end it.
    Time::SetScale(active ? 0 : Run().CurrentSlowMotion());
}

void IngameUIManager::RestartBtnPressed() {
    Scenes::Load("GameplayScene");
    // The time scale is global and not part of the scene, so without this the pause's scale of 0
    // would outlast the restart.
    TogglePausePanel(false);
}

void IngameUIManager::BackToMenuBtnPressed() {
    const GameManager& hub = *GameManager::Instance();
    AnalyticsManager::RegisterLevel(hub.SelectedSpot(), hub.GetSurfSpotData()->spotIndex, hub.currentSpotStage, false,
                                    true);
    TogglePausePanel(false);
    Scenes::Load("MenuScene");
}

void IngameUIManager::ShowEndHeatUI(bool isGameEnd, float heatScore, StageScore stage) {
    ShowEndgameElements(false);
    if (isGameEnd) {
        // The race's result gives both riders' heats, and reaches up over the opponent's plate.
        ToggleMultiplayerDataPanel(false);
        endGamePanel->ShowGameEnd(heatScore, stage.total, stage.removedHeat);
    } else {
        endHeatPanel->ShowHeatEnd(heatScore);
    }
}

void IngameUIManager::ShowEndgameElements(bool active) {
    // The currency bar goes the opposite way to the play elements: it is shown while they are
    // hidden.
    if (CurrenciesBar* bar = GameManager::Instance() ? GameManager::Instance()->GetCurrencyBar() : nullptr) {
        bar->ShowBar(!active);
    }
    for (SceneObject* element : endGameHideElements) element->SetActive(active);
    aerialTricksUI->SetJumpLock(!active);
}

void IngameUIManager::Continue(EndgamePanel& panel) {
    // Comes first, because ScoreLock and nHeat are read below and must already describe the heat
    // to come.
    Run().HeatContinueButtonPressed();
    panel.HidePanel();
    ShowEndgameElements(true);
    // The next roll starts from here, so without the reset it would begin at the last heat's
    // score.
    shownScore_ = 0;
    scoreCounter->text->text = Run().ScoreLock() ? "-" : "0";
    // nHeat counts from zero, so 1 reads "Heat 2/3". The minimum keeps the label at "Heat 3/3"
    // when nHeat reaches 3.
    heatCounterLabel->text = fmt::format("Heat {}/{}", std::min(Run().nHeat + 1, kHeatsPerStage), kHeatsPerStage);
}

}  // namespace driftline

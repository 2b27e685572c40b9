/*
 * Shows the results after a heat and after a whole run. ShowHeatEnd and ShowGameEnd load the
 * animator controller for the game mode and store the score; HeatPanelAnimEnded and
 * EndPanelAnimEnded then pick that score up and start the sequence for the mode. The sequences
 * step the animator through its stages, roll the counters and enable the next button last. A
 * career stage also asks the service for its coins, and OnCoinsGranted updates the currency bar
 * when they are granted.
 */
#include "run/hud/EndgamePanel.h"
#include "run/hud/EndGamePanelAnimTriggers.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/screen/QKCamerasManager.h"
#include "framework/ui/AnimatedCounterLabel.h"
#include "frontend/menu/CurrenciesBar.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/spots/SurfSpotData.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

constexpr const char* kScoreFormat = "{0:000000}";
constexpr const char* kCoinsFormat = "{0:00}";
// Heats start to roll this far apart, so their counters overlap instead of waiting for each other.
constexpr float kHeatRollGap = 0.15f;
constexpr float kStrikeSeconds = 0.5f;

// Rounds down, so a counter never shows a point that wasn't reached: 1234.9 shows as 1234.
int Floor(float value) {
    return static_cast<int>(std::floor(value));
}

// Run and Hub don't check for null, so the panel may only be used while both exist.
GameplayManager& Run() {
    return *GameplayManager::Instance();
}

GameManager& Hub() {
    return *GameManager::Instance();
}

// The counter takes its label only once its object is first shown.
void ShowZero(AnimatedCounterLabel& counter) {
    counter.GetComponent<TextLabel>()->text = "0";
}

}  // namespace

REGISTER_COMPONENT(EndgamePanel, HeatPanelAnimEnded, EndPanelAnimEnded, HidePanel, DebugEndGamePanel)
REGISTER_COMPONENT(EndGamePanelAnimTriggers)

std::string EndgamePanel::StageName() {
    return Hub().GetSurfSpotData()->spotName + " - " + Hub().GetCurrentLevelInfo().name;
}

void EndgamePanel::Open(const AssetRef<AnimatorController>& controller) {
    // The controller goes in first, so that the flag reaches the one that will play.
    panelAnim->SetController(controller);
    panelAnim->SetBool("Active", true);
}

void EndgamePanel::ShowHeatEnd(float heatScore) {
    const GameMode mode = Hub().gameMode;
    Open(mode == GameMode::CAREER ? heatCarrerAC : mode == GameMode::MULTIPLAYER ? heatMultiplayerAC : heatQuickplayAC);
    // Kept for HeatPanelAnimEnded, which takes no score of its own.
    tempHeatScore = heatScore;
    heatIndexLabel->text = std::to_string(Run().nHeat);
    if (heatIndexLabelMP) heatIndexLabelMP->text = heatIndexLabel->text;
    stageLabel->text = StageName();
    ShowZero(*scoreLabel);
    if (nextButton) nextButton->interactable = false;
    if (MP_nextButton) MP_nextButton->interactable = false;
}

void EndgamePanel::HeatPanelAnimEnded() {
    if (Hub().gameMode == GameMode::MULTIPLAYER) {
        StartSequence(AnimateMidHeatPanelCR_Multiplayer(tempHeatScore));
        return;
    }
    // The heat's sequence is its roll: the player goes on once it has counted.
    scoreLabel->Animate(0, Floor(tempHeatScore), kScoreFormat, {this, [this] {
                            if (nextButton) nextButton->interactable = true;
                        }});
}

// The first argument is ignored. The total goes into the same field that held a heat's score, so
// the two uses must not overlap.
void EndgamePanel::ShowGameEnd(float, float totalScore, int removed) {
    const GameMode mode = Hub().gameMode;
    Open(mode == GameMode::CAREER        ? finalCarrerAC
         : mode == GameMode::MULTIPLAYER ? finalMultiplayerAC
                                         : finalQuickplayAC);
    ShowZero(*scoreLabel);
    tempHeatScore = totalScore;
    removedHeat = removed;
}

void EndgamePanel::EndPanelAnimEnded() {
    switch (Hub().gameMode) {
        case GameMode::CAREER: StartSequence(AnimateEndGamePanelCR_Carreer(tempHeatScore)); break;
        case GameMode::MULTIPLAYER: StartSequence(AnimateEndGamePanelCR_Multiplayer(tempHeatScore)); break;
        default: StartSequence(AnimateEndGamePanelCR_Quickplay(tempHeatScore)); break;
    }
}

// Every wait is in real time, so that the sequence runs alike at any time scale.
Sequence EndgamePanel::AnimateEndGamePanelCR_Quickplay(float totalScore) {
    QP_coinsCounter->SetActive(false);
    QP_nextButton->interactable = false;
    QP_stageLabel->text = StageName();
    co_await Wait::RealSeconds(1);
    panelAnim->SetInteger("Stage", 1);
    co_await Wait::RealSeconds(1);
    // Waits for the nested sequence, so the total starts only after all the heats have started to
    // roll.
    co_await StartSequence(RollHeatScoresCR(QP_endGameScores));
    QP_finalScoreLabel->Animate(0, Floor(totalScore), kScoreFormat);
    RollHighScore(*QP_highScoreLabel, totalScore);
    co_await Wait::RealSeconds(0.5f);
    panelAnim->SetInteger("Stage", 2);
    co_await Wait::RealSeconds(1 + 1 + 1.5f);
    panelAnim->SetInteger("Stage", 3);
    co_await Wait::RealSeconds(1);
    // With three heats shown, this comes 7.95 seconds after the start: 1 + 1, then 0.95 for the
    // heats, then 0.5 + 3.5 + 1.
    QP_nextButton->interactable = true;
}

Sequence EndgamePanel::AnimateEndGamePanelCR_Carreer(float totalScore) {
    nextButton->interactable = false;
    stageLabel->text = StageName();
    const std::vector<LevelStar>& requirements = Hub().GetCurrentLevelInfo().starRequirements;
    // Stops at the shorter of the two lists, so rows without a requirement are left as they are.
    for (std::size_t i = 0; i < starObjectives.size() && i < requirements.size(); ++i) {
        starObjectives[i].objectiveLabel->text = requirements[i].objectiveMessage;
        starObjectives[i].objectiveLabel->color = objectiveColors.at(0);
    }
    co_await Wait::RealSeconds(1);
    co_await StartSequence(MarkObjectivesCR());
    // The career sequence passes its stage as a float, where quick play passes an integer. The
    // type must match the parameter in the controller.
    panelAnim->SetFloat("Stage", 2);
    co_await Wait::RealSeconds(1);

    co_await StartSequence(RollHeatScoresCR(endGameHeatScores));
    scoreLabel->Animate(0, Floor(totalScore), kScoreFormat);
    RollHighScore(*highScoreLabel, totalScore);
    co_await Wait::RealSeconds(0.5f);
    panelAnim->SetFloat("Stage", 3);
    co_await Wait::RealSeconds(1);

    // A career stage pays on every completion, whatever the stars.
    const int reward = Hub().GetCurrentLevelInfo().rewardCoins;
    coinsCounter->Animate(0, reward, kCoinsFormat);
    co_await Wait::RealSeconds(1);
    // Set before the request, because the answer reads it and may report it.
    queuedCoinsRewardForAnalytics = reward;
    // Without the network manager no coins are requested, though the counter has already shown the
    // reward.
    if (NetworkManager* network = NetworkManager::Instance()) {
        network->AddCoins(reward, false, {this, [this](bool success) { OnCoinsGranted(success, "StageEnd_Carreer"); }});
    }
    co_await Wait::RealSeconds(1.5f);
    // Depends on the waits alone, so a slow or failed grant doesn't hold the player here.
    nextButton->interactable = true;
}

// Strikes through the objectives met in this run, one after the other.
Sequence EndgamePanel::MarkObjectivesCR() {
    const std::vector<bool>& met = Hub().GetCurrentLevelState()->levelStarsTemp;
    for (std::size_t i = 0; i < starObjectives.size() && i < met.size(); ++i) {
        StarOjectiveUI& objective = starObjectives[i];
        objective.starIcon->SetBool("Active", met[i]);
        if (met[i]) {
            co_await Wait::RealSeconds(0.2f);
            objective.objectiveLabel->color = objectiveColors.at(1);
            // Started without waiting for it; the wait below gives it its time. A met objective
            // takes 0.7 seconds and an unmet one 0.05, so met, unmet, met takes 1.45.
            StartSequence(StrikeThroughCR(objective));
            co_await Wait::RealSeconds(kStrikeSeconds);
        } else {
            objective.strikeThrough->SetActive(false);
            objective.objectiveLabel->color = objectiveColors.at(0);
            co_await Wait::RealSeconds(0.05f);
        }
    }
}

// The line grows with game time: under a pause it waits.
Sequence EndgamePanel::StrikeThroughCR(StarOjectiveUI& objective) {
    TextLabel& label = *objective.objectiveLabel;
    RectTransform& labelRect = *label.GetComponent<RectTransform>();
    // The label is fitted to its text first, so that the line is as long as the words and not as
    // the label's box.
    labelRect.sizeDelta.x = label.PreferredSize().x;
    const float width = labelRect.sizeDelta.x;
    RectTransform& line = *objective.strikeThrough->GetComponent<RectTransform>();
    // For a text 200 wide the line is placed at -100 and grows from 0 to 200.
    line.anchoredPosition.x = -width / 2;
    line.sizeDelta.x = 0;
    objective.strikeThrough->SetActive(true);
    for (float elapsed = 0; elapsed < kStrikeSeconds; elapsed += Time::Delta()) {
        line.sizeDelta.x = std::lerp(0.0f, width, elapsed / kStrikeSeconds);
        co_await Wait::Frame();
    }
    // The last step in the loop falls short of the end, for example 98% at 0.49 seconds, so the
    // full width is set here.
    line.sizeDelta.x = width;
}

Sequence EndgamePanel::RollHeatScoresCR(const std::vector<Ref<AnimatedCounterLabel>>& labels) {
    // Only heats that were surfed and have a label are rolled: after two heats, a third label
    // keeps its text.
    const int finished = std::min<int>(Run().nHeat, std::ssize(labels));
    for (int i = 0; i < finished; ++i) {
        labels[i]->Animate(0, Floor(Run().heatScores.at(i)), kScoreFormat);
        co_await Wait::RealSeconds(kHeatRollGap);
    }
    // Gives the last counter time to roll before the caller goes on.
    co_await Wait::RealSeconds(0.5f);
}

// A total equal to the old best is no new high score.
void EndgamePanel::RollHighScore(AnimatedCounterLabel& label, float totalScore) {
    const float best = Run().highscoreBeforeStage;
    // The unrounded values are compared. Against a best of 5000, a total of 5000.5 is a new high
    // score although both show as 5000.
    if (totalScore > best) {
        label.Animate(0, Floor(totalScore), kScoreFormat);
        StartSequence(DelayedHighscoreAnim(true));
    } else {
        label.Animate(0, Floor(best), kScoreFormat);
    }
}

Sequence EndgamePanel::DelayedHighscoreAnim(bool pop) {
    co_await Wait::RealSeconds(1);
    newHighScoreAnim->SetBool("Pop", pop);
}

void EndgamePanel::OnCoinsGranted(bool success, const char* source) {
    // A failed grant leaves the bar alone and the queued amount unreported.
    if (!success) return;
    const QKCamerasManager* screens = QKCamerasManager::Instance();
    CurrenciesBar* bar = Hub().GetCurrencyBar();
    if (screens && bar) {
        const Vector3 viewport =
            screens->fullScreenCameraForPixelConversions->WorldToViewportPoint(coinsSpawn->Position());
        // The spawn point goes from a fraction of the screen to canvas units: (0.5, 0.25) on a
        // 1920 by 1080 canvas becomes (960, 270).
        bar->SetCoinsValue(GameManager::GetCoins(), true,
                           Vector2(viewport) * screens->canvasScaler->referenceResolution);
    }
    // A negative amount means that nothing waits to be reported, so it is reset after the report
    // and a second answer can't count the same reward twice. A reward of 0 is still reported.
    if (queuedCoinsRewardForAnalytics >= 0) {
        AnalyticsManager::RegisterCoinsAcquired(queuedCoinsRewardForAnalytics, source);
        queuedCoinsRewardForAnalytics = -1;
    }
}

void EndgamePanel::HidePanel() {
    if (newHighScoreAnim) newHighScoreAnim->SetBool("Pop", false);
    container->SetActive(false);
    darkBG->SetActive(false);
    panelAnim->SetBool("Active", false);
    // Else its open state would show the panel again for a frame.
    panelAnim->Play("Closed");
}

}  // namespace driftline

// The results of a multiplayer heat and stage: the player's scores beside those of the opponent's ghost, the winner,
// each side's best move and the coins. Every wait is in real time.

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Reflect.h"
#include "framework/ui/AnimatedCounterLabel.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/hud/EndgamePanel.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

constexpr const char* kScoreFormat = "{0:000000}";
constexpr const char* kCoinsFormat = "{0:00}";
constexpr int kWinnerCoins = 50, kLoserCoins = 25;
const Color kDroppedHeatTint(0.952f, 0.633f, 0.633f, 0.55f);

// Drops the fraction, so 1249.9 is shown as 1249. It serves the display only; the winner and the
// coins are decided on the unrounded totals.
int Floor(float value) {
    return static_cast<int>(std::floor(value));
}

GameManager& Hub() {
    return *GameManager::Instance();
}

// Called once for each side with opposite values of wins, so exactly one side gets the winner's
// title and a WinCondition of 1, the other -1.
void ShowTitle(Animator& side, TextLabel& title, bool wins) {
    title.text = wins ? "Winner!" : "Loser";
    side.SetFloat("WinCondition", wins ? 1 : -1);
}

void ShowBestMove(TextLabel& name, TextLabel& score, const ScoreEvent& move) {
    name.text = EnumName(move.source);
    score.text = std::to_string(Floor(move.score));
}

// Acts on the parent because the title hangs there too, so badge and title come and go together. A
// side without a parent is left as it is.
void SetParentShown(Animator& side, bool shown) {
    if (SceneObject* parent = side.Object().Parent()) parent->SetActive(shown);
}

}  // namespace

void EndgamePanel::ShowHeaders() {
    const NetworkManager* network = NetworkManager::Instance();
    MP_P1_headerName->text = network ? network->displayName : "";
    MP_P2_headerName->text = Hub().opponentDisplayName;
    MP_stageLabel->text = StageName();
}

Sequence EndgamePanel::AnimateMidHeatPanelCR_Multiplayer(float heatScore) {
    ShowHeaders();
    // The counters roll only after 2.5 seconds of waiting, and until then would show whatever they
    // last held.
    for (AnimatedCounterLabel* counter : {MP_P1_finalScore.Get(), MP_P2_finalScore.Get()}) {
        counter->GetComponent<TextLabel>()->text = "0";
    }
    co_await Wait::RealSeconds(1);
    panelAnim->SetInteger("Stage", 1);
    co_await Wait::RealSeconds(1.5f);
    // Heats are indexed from zero, so an nHeat of 1 here reads the opponent's heat 0, the one just
    // finished.
    const int heat = GameplayManager::Instance()->nHeat - 1;
    MP_P1_finalScore->Animate(0, Floor(heatScore), kScoreFormat);
    MP_P2_finalScore->Animate(0, Floor(Hub().GetOpponentHeatScore(heat, GameManager::kWholeHeat)), kScoreFormat);
    co_await Wait::RealSeconds(0.5f);
    panelAnim->SetInteger("Stage", 2);
    co_await Wait::RealSeconds(1);
    MP_nextButton->interactable = true;
}

// Plays the stage's result in a fixed order: the heats, the totals with the winner, the coins,
// then the button. The panel's "Stage" climbs from 1 to 7 along the way, and the heats take 3 to 5
// of it inside RollVersusHeatsCR.
Sequence EndgamePanel::AnimateEndGamePanelCR_Multiplayer(float totalScore) {
    MP_nextButton->interactable = false;
    // Both badges stay hidden while the heats roll, so that the result is not given away before
    // the totals.
    SetParentShown(*p1winLoseAnim, false);
    SetParentShown(*p2winLoseAnim, false);
    // Undoes the tint that an earlier showing may have left on a dropped heat.
    for (const Ref<AnimatedCounterLabel>& heat : MP_endGameScoresP1) heat->GetComponent<TextLabel>()->color = kWhite;
    ShowHeaders();
    co_await Wait::RealSeconds(1);
    panelAnim->SetInteger("Stage", 1);
    co_await Wait::RealSeconds(0.5f);
    panelAnim->SetInteger("Stage", 2);
    co_await Wait::RealSeconds(0.5f);

    // Awaited, so the totals start only after the last heat has rolled. Each heat takes one
    // second.
    co_await StartSequence(RollVersusHeatsCR());

    // Only the player's dropped heat is marked, never the opponent's.
    if (removedHeat >= 0 && static_cast<size_t>(removedHeat) < MP_endGameScoresP1.size()) {
        // A negative removedHeat tints nothing, while 0 tints the first heat's label.
        MP_endGameScoresP1[removedHeat]->GetComponent<TextLabel>()->color = kDroppedHeatTint;
    }
    // Read once, so that the total shown, the winner and the coins all rest on the same figure.
    const float opponentTotal = Hub().GetOpponentsFinalScore();
    MP_P1_finalScore->Animate(0, Floor(totalScore), kScoreFormat);
    MP_P2_finalScore->Animate(0, Floor(opponentTotal), kScoreFormat);
    // The loop below waits until the objects of both animators are active, and only then does
    // ShowWinner set WinCondition on them.
    SetParentShown(*p1winLoseAnim, true);
    SetParentShown(*p2winLoseAnim, true);
    while (!p1winLoseAnim->Object().IsActive() || !p2winLoseAnim->Object().IsActive()) co_await Wait::Frame();
    ShowWinner(totalScore, opponentTotal);
    co_await Wait::RealSeconds(1 + 0.5f);

    panelAnim->SetInteger("Stage", 6);
    co_await Wait::RealSeconds(0.5f);
    // The comparison must stay the same as in ShowWinner. At 3000 against 3000 the player is
    // titled the loser and gets 25 coins.
    const int reward = totalScore > opponentTotal ? kWinnerCoins : kLoserCoins;
    MP_coinsCounter->Animate(0, reward, kCoinsFormat);
    co_await Wait::RealSeconds(1);
    // Set before the request, because the callback is handed only success and a source, not the
    // amount.
    queuedCoinsRewardForAnalytics = reward;
    // Without a network manager no coins are requested, yet the sequence runs on and still unlocks
    // the button.
    if (NetworkManager* network = NetworkManager::Instance()) {
        network->AddCoins(reward, false,
                          {this, [this](bool success) { OnCoinsGranted(success, "StageEnd_Multiplayer"); }});
    }
    co_await Wait::RealSeconds(1.5f);
    panelAnim->SetInteger("Stage", 7);
    co_await Wait::RealSeconds(1);
    MP_nextButton->interactable = true;
}

// Each heat of both sides, side by side.
Sequence EndgamePanel::RollVersusHeatsCR() {
    const GameplayManager& run = *GameplayManager::Instance();
    for (int heat = 0; heat < kHeatsPerStage; ++heat) {
        // Each side is checked by itself, so a layout with fewer labels skips those scores but
        // keeps the timing and the "Stage" steps.
        if (static_cast<size_t>(heat) < MP_endGameScoresP1.size()) {
            MP_endGameScoresP1[heat]->Animate(0, Floor(run.heatScores[heat]), kScoreFormat);
        }
        if (static_cast<size_t>(heat) < MP_endGameScoresP2.size()) {
            MP_endGameScoresP2[heat]->Animate(0, Floor(Hub().GetOpponentHeatScore(heat, GameManager::kWholeHeat)),
                                              kScoreFormat);
        }
        co_await Wait::RealSeconds(0.5f);
        // Heats 0, 1 and 2 give stages 3, 4 and 5. A fourth heat would give 6, which the caller
        // uses for the coins.
        panelAnim->SetInteger("Stage", 3 + heat);
        co_await Wait::RealSeconds(0.5f);
    }
}

// A tie loses.
void EndgamePanel::ShowWinner(float playerTotal, float opponentTotal) {
    // Compares the totals before rounding: 1200.7 against 1200.2 shows 1200 on both sides, and the
    // player still wins.
    const bool playerWins = playerTotal > opponentTotal;
    ShowTitle(*p1winLoseAnim, *p1WinLoseTitle, playerWins);
    ShowTitle(*p2winLoseAnim, *p2WinLoseTitle, !playerWins);
    ShowBestMove(*p1BestTrickName, *p1BestTrickScore, GameplayManager::Instance()->playerBestMove);
    ShowBestMove(*p2BestTrickName, *p2BestTrickScore, Hub().GetOpponentBestMove());
}

}  // namespace driftline

#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class AnimatedCounterLabel;
class Animator;
class AnimatorController;
class Button;
class Image;
class TextLabel;

/// The result of a heat, or of the whole stage. Its opening animation calls back, and the mode's timed sequence then
/// rolls the scores, strikes the objectives met, pays the coins and at last makes the next button usable. It never
/// changes a score: the run commits them when the player goes on.
class EndgamePanel : public Component {
public:
    /// One star objective of a career stage.
    struct StarOjectiveUI {
        Ref<Animator> starIcon;  ///< Bool "Active".
        Ref<TextLabel> objectiveLabel;
        Ref<SceneObject> strikeThrough;

        REFLECT(StarOjectiveUI, starIcon, objectiveLabel, strikeThrough)
    };

    Ref<SceneObject> container;
    Ref<TextLabel> heatIndexLabel, stageLabel;
    Ref<AnimatedCounterLabel> scoreLabel, highScoreLabel;
    Ref<Animator> newHighScoreAnim;  ///< Bool "Pop".
    Ref<SceneObject> darkBG;
    Ref<Animator> panelAnim;  ///< Bool "Active" and the sequence's "Stage".
    Ref<Button> nextButton;
    AssetRef<AnimatorController> heatCarrerAC, heatQuickplayAC, heatMultiplayerAC;
    AssetRef<AnimatorController> finalCarrerAC, finalQuickplayAC, finalMultiplayerAC;
    float tempHeatScore = 0;  ///< The heat's score on the heat panel, the stage's on the stage panel.
    int removedHeat = -1;
    std::vector<Ref<AnimatedCounterLabel>> endGameHeatScores;
    std::vector<Color> objectiveColors{Color(1, 1, 1, 1), Color(1, 1, 1, 1)};  ///< Not met, met.
    std::vector<StarOjectiveUI> starObjectives;
    Ref<AnimatedCounterLabel> coinsCounter;
    Ref<SceneObject> coinsSpawn;
    int queuedCoinsRewardForAnalytics = -1;

    Ref<TextLabel> QP_stageLabel;
    std::vector<Ref<AnimatedCounterLabel>> QP_endGameScores;
    Ref<AnimatedCounterLabel> QP_highScoreLabel, QP_finalScoreLabel;
    Ref<SceneObject> QP_coinsCounter;
    Ref<Button> QP_nextButton;
    // The multiplayer layout: the player (P1) beside the opponent's ghost (P2).
    Ref<TextLabel> heatIndexLabelMP, MP_stageLabel;
    Ref<TextLabel> MP_P1_headerName, MP_P2_headerName;
    std::vector<Ref<AnimatedCounterLabel>> MP_endGameScoresP1, MP_endGameScoresP2;
    Ref<AnimatedCounterLabel> MP_P1_finalScore, MP_P2_finalScore;
    Ref<Animator> p1winLoseAnim, p2winLoseAnim;  ///< Float "WinCondition"; the parent holds the title.
    Ref<TextLabel> p1WinLoseTitle, p2WinLoseTitle;
    Ref<TextLabel> p1BestTrickName, p1BestTrickScore, p2BestTrickName, p2BestTrickScore;
    Ref<AnimatedCounterLabel> MP_coinsCounter;
    Ref<Button> MP_nextButton;

    void ShowHeatEnd(float heatScore);
    void ShowGameEnd(float heatScore, float totalScore, int removedHeat);
    // Events at the end of the opening animations.
    void HeatPanelAnimEnded();
    void EndPanelAnimEnded();
    void HidePanel();
    /// Opens the stage panel on a total of 2500 without the first heat.
    void DebugEndGamePanel() { ShowGameEnd(0, 2500, 0); }

    REFLECT(EndgamePanel, container, heatIndexLabel, stageLabel, scoreLabel, highScoreLabel, newHighScoreAnim, darkBG,
            panelAnim, nextButton, heatCarrerAC, heatQuickplayAC, heatMultiplayerAC, finalCarrerAC, finalQuickplayAC,
            finalMultiplayerAC, tempHeatScore, removedHeat, endGameHeatScores, objectiveColors, starObjectives,
            coinsCounter, coinsSpawn, QP_stageLabel, QP_endGameScores, QP_highScoreLabel, QP_finalScoreLabel,
            QP_coinsCounter, QP_nextButton, heatIndexLabelMP, MP_stageLabel, MP_P1_headerName, MP_P2_headerName,
            MP_endGameScoresP1, MP_endGameScoresP2, MP_P1_finalScore, MP_P2_finalScore, p1winLoseAnim, p2winLoseAnim,
            p1WinLoseTitle, p2WinLoseTitle, p1BestTrickName, p1BestTrickScore, p2BestTrickName, p2BestTrickScore,
            MP_coinsCounter, MP_nextButton)

private:
    void Open(const AssetRef<AnimatorController>& controller);
    static std::string StageName();
    Sequence AnimateEndGamePanelCR_Quickplay(float totalScore);
    Sequence AnimateEndGamePanelCR_Carreer(float totalScore);
    Sequence AnimateMidHeatPanelCR_Multiplayer(float heatScore);
    Sequence AnimateEndGamePanelCR_Multiplayer(float totalScore);
    void ShowHeaders();
    void ShowWinner(float playerTotal, float opponentTotal);
    Sequence MarkObjectivesCR();
    Sequence StrikeThroughCR(StarOjectiveUI& objective);
    Sequence RollVersusHeatsCR();
    /// Rolls each finished heat's score in turn.
    Sequence RollHeatScoresCR(const std::vector<Ref<AnimatedCounterLabel>>& labels);
    void RollHighScore(AnimatedCounterLabel& label, float totalScore);
    Sequence DelayedHighscoreAnim(bool pop);
    void OnCoinsGranted(bool success, const char* source);
};

}  // namespace driftline

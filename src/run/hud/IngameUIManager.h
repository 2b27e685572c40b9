#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "run/heats/StageScore.h"
#include "surfer/host/SurferHud.h"
#include "surfer/tricks/Score.h"

namespace driftline {

class AerialUI;
class AnimatedCounterLabel;
class Animator;
class EndgamePanel;
class Image;
class ObjectivesUI;
class PopScore;
class RectTransform;
struct ExecutedTrick;
class Template;
class TextLabel;

/// The head-up display of a run. It shows what the run controller and the surfer work out, and decides nothing.
class IngameUIManager : public SurferHud {
public:
    Ref<SceneObject> pausePanel;
    Ref<Animator> surfSpotAnimator;  ///< The spot's banner: triggers "In" and "Out".
    Ref<TextLabel> surfSpotName;
    AssetRef<Template> popScoreTemplate;
    Ref<SceneObject> popScoreContainer;
    std::vector<Ref<PopScore>> popScores;  ///< Never shrinks.
    Ref<ObjectivesUI> objectivesUI;
    Ref<AerialUI> aerialTricksUI;
    Ref<AnimatedCounterLabel> scoreCounter;
    Ref<TextLabel> timeText, heatCounterLabel, multiplierText;
    Ref<Image> multiplierFill, showTimeIdle_Fill, showTimeActive_Fill;
    Ref<Animator> multiplierAnimator;  ///< Bool "Active", trigger "Pop".
    Ref<Animator> showTimeAnim;        ///< Trigger "Flash", bool "IsShowtime".
    Ref<SceneObject> swivelHint, cutbackHint;
    bool cutbackHintEnable = false;  ///< Tutorials ask for it; it lasts like the surfer's requests.
    Ref<RectTransform> aerialPivot, aerialJoy, aerialTail;
    Ref<Animator> grabUIAnimator;
    AssetRef<Template> worldTextTemplate;
    Ref<SceneObject> worldTextContainer;
    Ref<RectTransform> chainPos;
    Ref<SceneObject> pipeUIContainer, pipeCursor, tapToPipeButton, tapToExitPipeButton;
    float pipeRotationLimits = 32;  ///< Degrees of the cursor at full deflection.
    Ref<EndgamePanel> endHeatPanel, endGamePanel;
    /// The multiplayer opponent's name and running heat score.
    Ref<SceneObject> opponentDataContainer;
    Ref<TextLabel> opponentNameLabel, opponentScoreLabel;
    std::vector<Ref<SceneObject>> endGameHideElements;
    Ref<SceneObject> touchHints;  ///< Reminders of how to steer, shown only while the heat clock runs.

    static IngameUIManager* Instance() { return instance_.Get(); }

    /// Rolls the score up after a pause, in which the move's own points are shown.
    void UpdateTotalScore();
    void UpdateShowTimeBar(bool isShowTime, float percent);
    void FlashShowTimeBar();
    /// Opens or refreshes the pop-up of the move.
    void ShowScoreUI(const ExecutedTrick& trick);
    void EndScoreUI(const ExecutedTrick& trick, MovePerformance performance);
    /// The move will never be graded: its pop-up goes.
    void DropScoreUI(const ExecutedTrick& trick);
    void PopMultiplier();
    /// `stage` counts only at the game's end.
    void ShowEndHeatUI(bool isGameEnd, float heatScore, StageScore stage);

    bool EnableTapToPipe(bool enable) override;
    bool EnableTapToExitPipe(bool enable) override;
    void SetGrabUI(bool enable, Vector2 position) override;
    void UpdateGrabUI(GrabMode grabMode, float rotationDir) override;
    void UpdateGrabUIJoy(Vector2 position) override;
    bool IsGrabUIEnabled() const override;
    Vector2 AerialPivotPosition() const override;
    void SetMultiplier(float multiplier, float percentElapsed) override;
    void ShowTextNearSurfer(std::string_view text, bool goToChain) override;

    bool IsPaused() const { return isPaused_; }

    // Buttons.
    void PauseBtnPressed() { TogglePausePanel(!isPaused_); }
    void ResumeBtnPressed() { TogglePausePanel(false); }
    void RestartBtnPressed();
    void BackToMenuBtnPressed();
    void GotoPipe();
    void ExitPipe();
    void HeatEndedButtonPressed() { Continue(*endHeatPanel); }
    void StageEndedBtnPressed() { Continue(*endGamePanel); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnStep() override { fixedUpdateRan_ = true; }
    void OnFrame() override;
    void OnLateFrame() override;

    REFLECT(IngameUIManager, pausePanel, surfSpotAnimator, surfSpotName, popScoreTemplate, popScoreContainer,
            objectivesUI, multiplierAnimator, showTimeAnim, cutbackHint, aerialTricksUI, scoreCounter, timeText, heatCounterLabel, multiplierText,
            multiplierFill, showTimeIdle_Fill, showTimeActive_Fill, swivelHint, aerialPivot, aerialJoy, aerialTail,
            grabUIAnimator, worldTextTemplate, worldTextContainer, chainPos, pipeUIContainer, pipeCursor,
            tapToPipeButton, tapToExitPipeButton, pipeRotationLimits, endHeatPanel, endGamePanel, endGameHideElements,
            opponentDataContainer, opponentNameLabel, opponentScoreLabel, touchHints)

private:
    Sequence HideSpotNameCR();
    Sequence UpdateScoreDelayedCR();
    PopScore& NewPopScore();
    template <class Each>
    void ForEachPopOf(const ExecutedTrick& trick, Each each);
    Sequence GoToChainCR(Ref<RectTransform> text);
    void TogglePausePanel(bool active);
    void ShowEndgameElements(bool active);
    void Continue(EndgamePanel& panel);
    void ToggleMultiplayerDataPanel(bool active);
    void UpdateOpponentScore();

    int shownScore_ = 0;
    bool canUpdateMultiplier_ = false;  ///< A chain text has arrived at the multiplier.
    bool fixedUpdateRan_ = false;
    bool isPaused_ = false;
    bool wasShowtime_ = false;

    static inline Ref<IngameUIManager> instance_;
};

}  // namespace driftline

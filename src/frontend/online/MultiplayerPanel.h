#pragma once

#include "frontend/menu/UIPanel.h"
#include "services/network/NetworkManager.h"

namespace driftline {

class Animator;
class Button;
class Image;
class RectTransform;
class TextLabel;

/// The lobby of a multiplayer stage: it finds an opponent, fetches their three heats and their look, and once both
/// are in, counts down and launches the run in which their ghost surfs.
class MultiplayerPanel : public UIPanel {
public:
    enum State { IDLE = 0, SEARCHING = 1, MATCH_FOUND = 2 };
    static constexpr float kCountdownSeconds = 3.5f;

    Ref<TextLabel> playerName;
    Ref<TextLabel> playerRank;
    Ref<TextLabel> playerTopScore;
    Ref<TextLabel> opponentName;
    Ref<Animator> findMatchButtonAnim;  ///< Integer "State".
    Ref<Button> findMatchButton;
    Ref<TextLabel> findMatchButtonLabel;
    Ref<Button> changeStageButton;
    Ref<RectTransform> searchingActivity;
    Ref<RectTransform> opponentDataGroup;
    Ref<TextLabel> opponentHighscore;
    Ref<Image> tooltipImage;
    Ref<TextLabel> spotNameLabel;
    Ref<TextLabel> stageLabel;
    Ref<Image> flagImage;
    REFLECT(MultiplayerPanel, playerName, playerRank, playerTopScore, opponentName, findMatchButtonAnim, findMatchButton,
            findMatchButtonLabel, changeStageButton, searchingActivity, opponentDataGroup, opponentHighscore,
            tooltipImage, spotNameLabel, stageLabel, flagImage)

    float timeOfStart = 0;  ///< Seconds left before the run starts; 0 while no countdown runs.

    void FindMatchButtonPressed();
    void StartMatchMaking();
    void AbortMatchMaking();
    void ClearOpponentVars();
    void ChangeLevelButtonPressed();
    void MatchFound(bool success, std::string opponentID, std::string opponentDisplayName, float totalScore);
    void ReplayDownloaded(bool success, NetworkManager::Recordings recordings);

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    /// What this search has brought in so far. A new search or a cancel starts a new one, so that the answers to an
    /// abandoned one are recognised and dropped.
    struct Search {
        int id = 0;
        bool matched = false;
        bool hasReplays = false;
        bool hasLook = false;
    };

    void ShowIdle();
    void ShowStage();
    void ShowRanks();
    void SetState(State state);
    void FindMatch();
    void LookReceived(int searchId, bool gotValue, std::string value);
    void Launch();

    Search search_;
    bool launching_ = false;
};

}  // namespace driftline

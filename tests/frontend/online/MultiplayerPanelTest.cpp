/*
 * Plays the multiplayer lobby and the match it leads to against the built-in service. The fixture
 * brings the menus to the lobby, and the tests then press its button, hand it an answer directly
 * or leave it. A search runs from IDLE through SEARCHING to MATCH_FOUND, counts down and loads
 * GameplayScene, where the opponent's recording is played as a ghost. The opponent's id, name and
 * recordings are read from Hub() rather than from the panel, so a search that is dropped has to
 * clear them there too.
 */
#include "frontend/online/MultiplayerPanel.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Camera.h"
#include "frontend/menu/MenuTest.h"
#include "ocean/WaveGenerator.h"
#include "run/ghost/PlaybackManager.h"
#include "run/heats/GameplayManager.h"
#include "run/hud/GhostUI.h"
#include "run/spots/AllSpotsData.h"
#include "run/spots/SurfSpotData.h"
#include "surfer/body/Surfer.h"

namespace driftline {
namespace {

constexpr char kRival[] = "house-Kelvane Groms";

/// The lobby of the first stage, on a new install whose built-in service holds only the house rivals.
class MultiplayerPanelTest : public MenuTest {
protected:
    // Runs ahead of each test body, as gtest builds a new fixture for every test. The mode is set
    // before the lobby is opened, and the panel is fetched after two frames, so that the tests
    // find it already showing.
    MultiplayerPanelTest() {
        OpenMainMenu();
        Hub().gameMode = GameMode::MULTIPLAYER;
        Menus().GoToMultiplayerScreenAction();
        pilot->RunFrames(2);
        lobby = Menus().multiplayerPanel;
    }

    int State() const { return lobby->findMatchButtonAnim->GetInteger("State"); }
    // Gives false when the time runs out instead of failing by itself, so the caller decides
    // whether a missing scene ends the test.
    bool AwaitScene(std::string_view scene, float seconds = 8) {
        return pilot->TryUntil([&] { return Scenes::CurrentName() == scene; }, seconds);
    }

    Ref<MultiplayerPanel> lobby;
};

TEST_F(MultiplayerPanelTest, EveryStageOfANewInstallHasHouseRivalsWithThreeHeats) {
    NetworkManager& network = *NetworkManager::Instance();
    for (const auto& [name, spot] : Hub().spotsData->surfSpots) {
        for (size_t stage = 0; stage < spot->levels.size(); ++stage) {
            Hub().SetSelectedSpot(name);
            Hub().currentSpotStage = static_cast<int>(stage);
            std::string opponent;
            // A refused search leaves the opponent empty, and so does an answer that takes longer
            // than the two frames. Either way the prefix check below fails and names the spot and
            // the stage, counted from 1.
            network.FindMatch({&Hub(), [&](bool ok, std::string id, std::string, float) { opponent = ok ? id : ""; }});
            pilot->RunFrames(2);
            ASSERT_THAT(opponent, testing::StartsWith("house-")) << name << " " << stage + 1;
            // Starts at 0 so that a download without an answer can't pass for three heats.
            size_t heats = 0;
            network.DownloadReplay(opponent, {&Hub(), [&](bool, NetworkManager::Recordings r) { heats = r.size(); }});
            pilot->RunFrames(2);
            EXPECT_EQ(heats, 3u) << name << " " << stage + 1;
        }
    }
}

TEST_F(MultiplayerPanelTest, AMatchCountsDownAndRacesTheOpponentsNamedGhost) {
    EXPECT_EQ(TextOf("Lobby/Card/You/Rank/Value"), "\u2015");
    EXPECT_EQ(TextOf("Lobby/Card/Banner/Stage"), "Stage 1: " + Hub().GetCurrentLevelInfo().name);
    Tap({"FindMatch"});
    ASSERT_TRUE(pilot->TryUntil([&] { return State() == MultiplayerPanel::MATCH_FOUND; }, 5));
    // Copied here, while still in the menus, to be compared with the label over the ghost once the
    // run has loaded.
    const std::string opponent = Hub().opponentDisplayName;
    EXPECT_THAT(opponent, testing::StartsWith("Kelvane"));
    EXPECT_EQ(TextOf("Lobby/Card/Them/Name"), opponent);
    EXPECT_EQ(Hub().opponentReplays.size(), 3u);
    EXPECT_FALSE(lobby->findMatchButton->interactable);

    ASSERT_TRUE(AwaitScene("GameplayScene"));
    PlaybackManager* playback = Scenes::FindComponent<PlaybackManager>();
    // Eight seconds into the heat the playhead is past the first sample, which the bracketing
    // check further down relies on.
    ASSERT_TRUE(pilot->TryUntil([&] { return GameplayManager::Instance()->heatTimeElapsed > 8; }, 30));
    ASSERT_TRUE(playback->ghostObj);
    EXPECT_EQ(playback->ghostObj->GetComponentInChildren<TextLabel>()->text, opponent);
    // On a left the picture is mirrored, and the name over the ghost with it, so that it reads the right way round.
    const SceneObject& tag = playback->ghostObj->GetComponentInChildren<GhostUI>()->Object();
    // Both sides are set in turn, so the result doesn't depend on which way the stage breaks. One
    // frame is enough for the camera and the tag to follow.
    for (const bool left : {true, false}) {
        GameplayManager::Instance()->surfToLeft = left;
        pilot->RunFrames(1);
        ASSERT_EQ(Camera::Main()->mirrored, left);
        EXPECT_EQ(tag.LocalScale().x < 0, left);
    }

    // Where the recording had the opponent at the shown moment, the ghost is: within its two bracketing samples.
    const WaveGenerator& wave = *WaveGenerator::GetPlayableWave();
    const Surfer& ghost = *playback->targetSurfer;
    const auto& samples = playback->recordingData->surferEvents;
    // The playhead is the index of the sample still to come, so the shown moment lies between next
    // - 1 and next. The two assertions keep both indices inside the recording.
    const int32_t next = playback->playheadIndexSurfer;
    ASSERT_GT(next, 0);
    ASSERT_LT(next, static_cast<int32_t>(samples.size()));
    const float shownT = wave.GetCurveT_Unclamped(ghost.Position().z);
    // The ghost can move along the wave in either direction, so the two values are put in order
    // first. With samples at 0.42 and 0.40 the ghost has to be between 0.40 and 0.42, give or take
    // 0.0001 for rounding.
    const auto [low, high] = std::minmax(samples[next - 1].waveT, samples[next].waveT);
    EXPECT_GE(shownT, low - 1e-4f);
    EXPECT_LE(shownT, high + 1e-4f);
    const Vector3 start = ghost.Position();
    pilot->RunSeconds(1);
    EXPECT_GT(glm::distance(ghost.Position(), start), 0.5f) << "the ghost stands still";
}

TEST_F(MultiplayerPanelTest, CancellingDropsTheSearchAndItsLateAnswers) {
    lobby->FindMatchButtonPressed();
    EXPECT_EQ(State(), MultiplayerPanel::SEARCHING);
    EXPECT_EQ(TextOf("FindMatch/Label"), "Cancel search");
    // The same button starts and cancels, depending on the state. Waiting a second longer than the
    // whole countdown gives a late answer or a leftover timer the time to load the run, which the
    // scene check would then catch.
    lobby->FindMatchButtonPressed();
    pilot->RunSeconds(MultiplayerPanel::kCountdownSeconds + 1);
    EXPECT_EQ(State(), MultiplayerPanel::IDLE);
    EXPECT_EQ(Hub().opponentChilliId, "");
    EXPECT_TRUE(Hub().opponentReplays.empty());
    EXPECT_EQ(lobby->timeOfStart, 0);
    EXPECT_EQ(Scenes::CurrentName(), "MenuScene");

    // Leaving in the middle of a match is the same.
    Tap({"FindMatch"});
    ASSERT_TRUE(pilot->TryUntil([&] { return State() == MultiplayerPanel::MATCH_FOUND; }, 5));
    Menus().BackBtnPressed();
    pilot->RunSeconds(MultiplayerPanel::kCountdownSeconds + 1);
    EXPECT_EQ(Scenes::CurrentName(), "MenuScene");
    EXPECT_TRUE(Hub().opponentReplays.empty());
}

TEST_F(MultiplayerPanelTest, AnOpponentWithoutANameOrALookStillCountsDown) {
    ExpectErrors();
    lobby->StartMatchMaking();
    // The fault has to be in place before MatchFound, because that call sets off the download. The
    // answer is handed over directly, with an empty name.
    SetFault({backend::ErrorCode{1}});
    lobby->MatchFound(true, kRival, "", 1234.5f);
    pilot->RunFrames(2);
    EXPECT_TRUE(Hub().opponentReplays.empty()) << "the download was refused";
    // Now the recordings get through and only the request for the opponent's look is refused. The
    // countdown has to reach the run without it.
    Service<BackendLink>().Client().injectFault = [](const backend::Request& request) {
        const bool isLook = std::holds_alternative<backend::GetPlayerDataForIds>(request);
        return isLook ? backend::Fault{backend::ErrorCode{1}} : backend::Fault{};
    };
    lobby->StartMatchMaking();
    lobby->MatchFound(true, kRival, "", 2.5f);
    // The score is shown without its fraction: 2.5 gives "2", where rounding up would give "3".
    EXPECT_EQ(lobby->opponentHighscore->text, "2");
    EXPECT_TRUE(AwaitScene("GameplayScene"));
}

// Back from a stage the menus open on the stage list, which asks for the ranks while the new score is still on its way.
TEST_F(MultiplayerPanelTest, TheLobbyShowsTheScoreThatThePlayerHasJustSent) {
    Menus().BackBtnPressed();
    pilot->RunSeconds(1);
    // Nothing waits for the score to be accepted before the menus move on, so the request for the
    // ranks can overtake it. The lobby must still end up with 5000 and with a rank instead of the
    // dash.
    NetworkManager::Instance()->ConfirmAndRecordScore(Hub().surfSpot, Hub().GetCurrentLevelInfo().number, 5000, {});
    Menus().MutliplayerBtnPressed();
    pilot->RunSeconds(2);
    Menus().GoToBoardEditScreenAction(Hub().GetSurfSpotData().get());
    pilot->RunSeconds(1);
    Menus().GoToMultiplayerScreenAction();
    pilot->RunFrames(2);
    EXPECT_EQ(TextOf("Lobby/Card/You/Best/Value"), "5000");
    EXPECT_NE(TextOf("Lobby/Card/You/Rank/Value"), "\u2015");
}

}  // namespace
}  // namespace driftline

/*
 * Finds an opponent through the lobby, and keeps the recordings of a ride. The search taps the
 * button once, then follows the button's animator state and the current scene until a run has
 * begun or the search has lapsed. The recordings are gathered by calls to Watch during the run and
 * written as one bundle after it.
 */
#include "pilot/commands/RideGhosts.h"

#include "engine/animation/Animator.h"
#include "engine/core/Service.h"
#include "engine/scene/Scenes.h"
#include "frontend/menu/MenusUIManager.h"
#include "frontend/online/MultiplayerPanel.h"
#include "pilot/Hand.h"
#include "pilot/MenuSteps.h"
#include "run/ghost/RecordManager.h"
#include "run/ghost/ReplayBundle.h"
#include "run/heats/GameplayManager.h"

namespace driftline {
namespace {

constexpr float kSearchPatience = 60;
constexpr float kSettleSeconds = 1;
constexpr float kUploadSeconds = 2;

int LobbyState(const MultiplayerPanel& lobby) {
    // Without an animator the lobby reads as idle, which ends a search that has no match yet.
    return lobby.findMatchButtonAnim ? lobby.findMatchButtonAnim->GetInteger("State") : MultiplayerPanel::IDLE;
}

}  // namespace

bool MatchInLobby(Pilot& pilot) {
    MenusUIManager& menus = *MenusUIManager::Instance();
    menus.GoToMultiplayerScreenAction();
    AwaitScreen(pilot, MenuPanel::MULTIPLAYR);
    pilot.RunSeconds(kSettleSeconds);
    pilot.Shoot("lobby");
    const Ref<MultiplayerPanel> lobby = menus.multiplayerPanel;
    // Idle without a match is taken as a failed search, so the tap must have moved the button out
    // of IDLE by the first check below.
    Hand(pilot).Tap("FindMatch");
    std::optional<double> matchedAt;
    bool shotMatch = false;
    const auto isDecided = [&] {
        if (Scenes::CurrentName() == "GameplayScene") return true;
        if (!lobby) return false;
        // Keeps the first moment of the match, which the picture's delay counts from: matched at
        // 10 s, the picture is taken at the first check after 10.5 s.
        if (LobbyState(*lobby) == MultiplayerPanel::MATCH_FOUND && !matchedAt) matchedAt = pilot.Seconds();
        // Once the button has turned.
        if (matchedAt && pilot.Seconds() - *matchedAt > kSettleSeconds / 2 && !std::exchange(shotMatch, true)) {
            pilot.Shoot("lobby-match");
        }
        // Once matched, the lobby hides as the surfer runs to the water, and then starts the run itself.
        return !matchedAt && LobbyState(*lobby) == MultiplayerPanel::IDLE;
    };
    pilot.RunUntil(isDecided, "a match", kSearchPatience);
    return Scenes::CurrentName() == "GameplayScene";
}

void AwaitUpload(Pilot& pilot) {
    pilot.RunSeconds(kUploadSeconds);
}

void HeatRecordings::Watch(const GameplayManager& run) {
    // Starts at the number already kept, so calling this each frame copies a recording once. That
    // also holds for the last heat: if the run stores it after it was taken from the recorder
    // below, the loop finds nothing new.
    for (size_t heat = heats_.size(); heat < run.heatRecordings.size(); ++heat) {
        heats_.push_back(run.heatRecordings[heat].recording);
    }
    // The last heat is stored behind the black fade that leaves the run, in the frame whose end unloads it.
    const bool lastHeatWaits = run.nHeat == kHeatsPerStage && run.processRecording && heats_.size() < kHeatsPerStage;
    if (lastHeatWaits && run.recorder && run.recorder->recordingData) {
        heats_.push_back(run.recorder->recordingData->ConvertToBinary());
    }
}

void HeatRecordings::Write(const std::filesystem::path& file) const {
    Service<Files>().Write(file, ReplayBundle::Write(heats_));
}

}  // namespace driftline

/*
 * Takes the multiplayer lobby from the search to the launch of the run. A match that is found
 * leads to two requests, for the replays and for the look, whose answers may come in either order;
 * OnFrame counts down only when both are in. Each callback carries the id of the search that
 * asked, and an answer whose id is no longer current is dropped. What is learned about the
 * opponent goes into the hub, which the run is launched with, so cancelling has to clear it there
 * too.
 */
#include "frontend/online/MultiplayerPanel.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Time.h"
#include "engine/scene/RegisterComponent.h"
#include "frontend/menu/MenusUIManager.h"
#include "run/hub/GameManager.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {

REGISTER_COMPONENT(MultiplayerPanel, FindMatchButtonPressed, ChangeLevelButtonPressed)

namespace {

constexpr char kNone[] = "\u2015";
constexpr char kSearchLabel[] = "Search for a match!";

// A reference that is not set is skipped, so a layout can do without that element.
void SetShown(Component* component, bool shown) {
    if (component) component->Object().SetActive(shown);
}

void SetInteractable(Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

// Only -1 counts as no entry; a 0 is shown as "0".
std::string NumberOrNone(int value) {
    return value == -1 ? kNone : std::to_string(value);
}

// Needs a living hub. ClearOpponentVars tests the instance itself before coming here.
GameManager& Hub() {
    return *GameManager::Instance();
}

}  // namespace

void MultiplayerPanel::OnEnable() {
    // Cleared on each opening, so that closing the lobby later counts as leaving it again.
    launching_ = false;
    if (NetworkManager* network = NetworkManager::Instance()) playerName->text = network->displayName;
    ShowIdle();
    ShowRanks();
    ShowStage();
}

void MultiplayerPanel::OnDisable() {
    // Leaving the lobby abandons its search; launching the run keeps the opponent for it.
    if (!launching_) AbortMatchMaking();
}

// Resets only what is shown. After a launch, search_ keeps its flags until StartMatchMaking clears
// them; OnFrame does nothing meanwhile because timeOfStart has run out.
void MultiplayerPanel::ShowIdle() {
    SetState(IDLE);
    findMatchButtonLabel->text = kSearchLabel;
    SetInteractable(findMatchButton, true);
    SetInteractable(changeStageButton, true);
    SetShown(searchingActivity, false);
    opponentName->text = "Opponent";
    SetShown(opponentHighscore, false);
    SetShown(opponentDataGroup, false);
}

void MultiplayerPanel::ShowRanks() {
    const NetworkManager* network = NetworkManager::Instance();
    const LeaderboardInfo info = network ? network->GetLeaderboardRank(Hub().SelectedSpot(), Hub().currentSpotStage)
                                         : LeaderboardInfo{};
    playerRank->text = NumberOrNone(info.rank);
    playerTopScore->text = NumberOrNone(info.score);
}

void MultiplayerPanel::ShowStage() {
    const AssetRef<SurfSpotData> spot = Hub().GetSurfSpotData();
    if (!spot) return;
    if (tooltipImage) {
        tooltipImage->sprite = spot->uiBackground;
        // Without a picture the banner shows its own colours.
        tooltipImage->SetEnabled(static_cast<bool>(spot->uiBackground));
    }
    spotNameLabel->text = spot->spotName;
    if (flagImage) flagImage->sprite = spot->countryFlag;
    const size_t stage = static_cast<size_t>(Hub().currentSpotStage);
    // One comparison covers both ends: a stage of -1 turns into the largest size_t and fails it
    // just like a stage past the end. The label then keeps its text.
    if (stage < spot->levels.size()) {
        stageLabel->text = fmt::format("Stage {}: {}", spot->levels[stage].number, spot->levels[stage].name);
    }
}

void MultiplayerPanel::SetState(State state) {
    if (findMatchButtonAnim) findMatchButtonAnim->SetInteger("State", state);
}

// The phase is read back from the animator, so without one the button does nothing. In MATCH_FOUND
// the press falls to the default case: the countdown can't be cancelled from here.
void MultiplayerPanel::FindMatchButtonPressed() {
    if (!findMatchButtonAnim) return;
    switch (findMatchButtonAnim->GetInteger("State")) {
        case IDLE: return StartMatchMaking();
        case SEARCHING: return AbortMatchMaking();
        default: return;
    }
}

void MultiplayerPanel::StartMatchMaking() {
    timeOfStart = 0;
    SetState(SEARCHING);
    opponentName->text = "Searching";
    // The same button now cancels, so it stays usable. The stage button is locked to keep the
    // stage from being changed during the search.
    SetInteractable(findMatchButton, true);
    SetInteractable(changeStageButton, false);
    findMatchButtonLabel->text = "Cancel search";
    SetShown(searchingActivity, true);
    // Has to come before FindMatch, which captures the id that this raises. The other way round,
    // the answer would carry the old id and be dropped.
    ClearOpponentVars();
    FindMatch();
}

void MultiplayerPanel::FindMatch() {
    NetworkManager* network = NetworkManager::Instance();
    if (!network) return;
    // Copied now, to be compared when the answer comes. If search 4 is cancelled, the current id
    // is 5, and a late answer still carrying 4 is ignored.
    const int searchId = search_.id;
    network->FindMatch({this, [this, searchId](bool success, std::string id, std::string name, float score) {
                            if (searchId == search_.id) MatchFound(success, std::move(id), std::move(name), score);
                        }});
}

void MultiplayerPanel::AbortMatchMaking() {
    ClearOpponentVars();
    timeOfStart = 0;
    SetState(IDLE);
    opponentName->text = "Opponent";
    SetInteractable(findMatchButton, true);
    SetInteractable(changeStageButton, true);
    findMatchButtonLabel->text = kSearchLabel;
    SetShown(searchingActivity, false);
}

void MultiplayerPanel::ClearOpponentVars() {
    // Naming only the id puts the three flags back to false, so one assignment both disowns the
    // old answers and clears the progress. It comes before the hub check because it must happen
    // even without a hub.
    search_ = {search_.id + 1};
    if (!GameManager::Instance()) return;
    Hub().opponentChilliId.clear();
    Hub().opponentDisplayName.clear();
    Hub().opponentPrefs = {};
    Hub().opponentReplays.clear();
}

void MultiplayerPanel::ChangeLevelButtonPressed() {
    if (MenusUIManager* menus = UiManager()) menus->BackBtnPressed();
}

void MultiplayerPanel::MatchFound(bool success, std::string opponentID, std::string opponentDisplayName,
                                  float totalScore) {
    // A second answer to the same search has a matching id, so only this flag turns it away.
    if (search_.matched) return;
    if (!success) {
        AbortMatchMaking();
        if (MenusUIManager* menus = UiManager()) menus->ShowWarningToast("Unable to find a match. Please try again.", 0);
        return;
    }
    search_.matched = true;
    opponentName->text = opponentDisplayName;
    // Shown without decimals. In the default rounding mode halves go to the even neighbour: 2.5
    // becomes 2 and 3.5 becomes 4.
    opponentHighscore->text = fmt::format("{}", static_cast<long long>(std::nearbyint(totalScore)));
    Hub().opponentChilliId = opponentID;
    Hub().opponentDisplayName = opponentDisplayName;

    NetworkManager& network = *NetworkManager::Instance();
    const int searchId = search_.id;
    network.DownloadReplay(opponentID, {this, [this, searchId](bool ok, NetworkManager::Recordings recordings) {
                               if (searchId == search_.id) ReplayDownloaded(ok, std::move(recordings));
                           }});
    network.GetPlayerData(opponentID, "VisualDNA",
                          {this, [this, searchId](bool gotValue, std::string, std::string, std::string value) {
                               LookReceived(searchId, gotValue, std::move(value));
                           }});
}

// A look that can't be fetched still counts as received, with default preferences, so it doesn't
// hold up the run. The id is checked first, since an old answer would otherwise overwrite the look
// of the current opponent.
void MultiplayerPanel::LookReceived(int searchId, bool gotValue, std::string value) {
    if (searchId != search_.id) return;
    CharacterPrefs prefs;
    if (gotValue && Hub().gearData) prefs.SetDNA(value, *Hub().gearData);
    Hub().opponentPrefs = prefs;
    search_.hasLook = true;
}

void MultiplayerPanel::ReplayDownloaded(bool success, NetworkManager::Recordings recordings) {
    if (!search_.matched || search_.hasReplays) return;
    if (success) {
        Hub().opponentReplays = std::move(recordings);
        search_.hasReplays = true;
        // The time is set here, but OnFrame leaves it untouched until the look is in. If that
        // takes two more seconds, the full 3.5 are still to run.
        timeOfStart = kCountdownSeconds;
        SetState(MATCH_FOUND);
        SetInteractable(findMatchButton, false);
        findMatchButtonLabel->text = "Match found!";
        SetShown(searchingActivity, false);
        SetShown(opponentDataGroup, true);
        SetShown(opponentHighscore, true);
        return;
    }
    using enum NetworkState;
    const NetworkState state = NetworkManager::Instance()->networkState;
    if (state == MatchmakingError_NoData || state == MatchmakingError_BadData || state == MatchmakingError_PlayerNotFound) {
        // The network manager has left that player out, so this finds somebody else, or nobody.
        search_ = {search_.id + 1};
        opponentName->text = "Searching";
        // MatchFound accepts the next answer because the new record has matched cleared. The
        // animator is still in SEARCHING, so the button goes on offering to cancel.
        FindMatch();
    }
}

void MultiplayerPanel::OnFrame() {
    // The first test also keeps the launch from repeating: in frames of half a second, 3.5 reaches
    // 0 on the seventh, Launch runs, and the following frames stop here.
    if (timeOfStart <= 0 || !search_.matched || !search_.hasReplays || !search_.hasLook) return;
    timeOfStart -= Time::Delta();
    if (timeOfStart <= 0) Launch();
}

void MultiplayerPanel::Launch() {
    MenusUIManager* menus = UiManager();
    if (!menus) return;
    // Set before the call, because hiding the lobby runs OnDisable, which would otherwise abort
    // the search and wipe the opponent from the hub just before the run.
    launching_ = true;
    menus->GoToSurfAction(nullptr);
    // Offline, the lobby stays where it is, and leaving it is leaving it.
    launching_ = !Object().IsActive();
}

}  // namespace driftline

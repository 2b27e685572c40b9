/*
 * Fills the recycled cells of the spot list from the hub's saved state and star totals, and turns
 * taps on them into a selected spot or stage. Binding a cell rebuilds its stage rows, while the
 * later refresh runs the same drawing helpers over the rows already there. Handlers find the spot
 * again through the cell's data index, so that index, the spot data and the rows have to change
 * together. Drawing a lock also writes to the saved state, because an unlock animation is handed
 * out once.
 */
#include "frontend/stages/StagesScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/StackLayoutGroup.h"
#include "engine/core/Log.h"
#include "engine/scene/RegisterComponent.h"
#include "frontend/menu/CurrenciesBar.h"
#include "frontend/menu/MenusUIManager.h"
#include "frontend/stages/StageCellLevelRow.h"
#include "frontend/stages/QuestClaim.h"
#include "frontend/stages/StageSelection.h"
#include "frontend/stages/UnlockRule.h"
#include "ocean/WaveAnimation.h"
#include "run/hub/GameManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

constexpr int kQuestReward = 200;  // shown on the claim button
constexpr float kFocusDelay = 0.25f, kFocusPadding = 0.3f, kLayoutDelay = 0.2f;
constexpr char kNoRank[] = "\u2015";

// The hub must exist before any cell is bound, since it is dereferenced unchecked; the network
// manager, by contrast, may be absent.
GameManager& Hub() {
    return *GameManager::Instance();
}

bool IsMultiplayer() {
    return Hub().gameMode == GameMode::MULTIPLAYER;
}

/// Whether the cell's head, where its padlock is, can be seen whole. A cell is as wide as the viewport, which a test
/// of all four corners would count as sticking out, and an open one may be taller than the viewport.
bool HeadLiesWithin(const RectTransform& viewport, const RectTransform& cell) {
    const Rect outer = viewport.CanvasRect(), inner = cell.CanvasRect();
    // Canvas y grows upward, so the head is the strip of closed height below the top edge. If that
    // height were 100 in a viewport from 0 to 600, tops from 100 to 600 would pass, while 90 or
    // 650 would fail.
    const float top = inner.y + inner.height;
    return top - StageCell::kClosedHeight >= outer.y && top <= outer.y + outer.height;
}

// A spot opens together with its first stage; one without stages needs 0 stars.
int StarsToOpen(const SurfSpotData& spot) {
    return spot.levels.empty() ? 0 : spot.levels.front().starsToUnlockLevel;
}

/// -1 where the ranks are not loaded, or lack that stage.
int RankOf(const SurfSpotData& spot, std::size_t stage) {
    const NetworkManager* network = NetworkManager::Instance();
    return network ? network->GetLeaderboardRank(spot.spotName, stage).rank : -1;
}

std::string RankText(int rank) {
    return rank < 0 ? kNoRank : std::to_string(rank);
}

}  // namespace

REGISTER_COMPONENT(StagesScrollView, SimulateCellClicked)

void StagesScrollView::OnCreate() {
    // Either ancestor may be missing, so the handlers test both before use.
    uiManager = Object().GetComponentInParent<MenusUIManager>();
    stageUI = Object().GetComponentInParent<StageSelection>();
}

const SurfSpotData* StagesScrollView::SpotAt(int dataIndex) const {
    if (!data || dataIndex < 0 || dataIndex >= static_cast<int>(data->size())) return nullptr;
    return (*data)[dataIndex].get();
}

// Searches the cells rather than the data, so a spot that no cell carries at the moment gives
// null.
StageCell* StagesScrollView::GetCellForDataIndex(int dataIndex) {
    for (StageCell* cell : Cells()) {
        if (cell->dataIndex == dataIndex) return cell;
    }
    return nullptr;
}

void StagesScrollView::Listen(StageCell& cell, bool listen) {
    // Removing first even when about to add keeps one subscription per event however often a cell
    // is bound; a second one would run the handlers twice per tap.
    cell.OnSelectionStatusChanged.Remove(this, &StagesScrollView::HandleOnCellStatusChanged);
    cell.OnCellButtonClicked.Remove(this, &StagesScrollView::HandleOnCellBtnClicked);
    if (!listen) return;
    cell.OnSelectionStatusChanged.Add(this, &StagesScrollView::HandleOnCellStatusChanged);
    cell.OnCellButtonClicked.Add(this, &StagesScrollView::HandleOnCellBtnClicked);
}

void StagesScrollView::DataBind(AssetRef<SurfSpotData>& data, StageCell& cell) {
    // Silent until the last line, so nothing the cell raises while half filled reaches the
    // handlers.
    Listen(cell, false);
    const SurfSpotData& spot = *data;
    // Held by reference because ShowLock and BuildRows record in it that an unlock animation has
    // been shown.
    SpotState& state = *Hub().GetSpotState(spot.spotName);
    cell.spotData = data;
    // Has to be cleared before ShowLock, which takes a set flag as this spot's own pending
    // animation and then leaves the padlock alone.
    cell.shouldUnlockAnimWhenVisible = false;  // another spot's
    ShowThumbnail(cell, spot);
    cell.spotName->text = spot.spotName;
    cell.spotCountry->text = spot.contry;
    // A recycled cell shows no other spot's flag.
    cell.flagImage->sprite = spot.countryFlag;
    cell.flagImage->Object().SetActive(static_cast<bool>(spot.countryFlag));
    cell.levelLabel->text = fmt::format("Level {}", spot.spotIndex + 1);
    cell.starsToUnlockLabel->text = std::to_string(StarsToOpen(spot));

    Log::Info("{}- wasLocked: {} | isLocked: {}", spot.spotName, Hub().playerStarsBeforeLevel < StarsToOpen(spot),
              Hub().PlayerStars() < StarsToOpen(spot));
    ShowLock(cell, state);
    ShowProgress(cell, state);
    // The spot's index doubles as its place in the list, and SpotAt looks it up by that place, so
    // the entry at place i must have spotIndex i.
    cell.dataIndex = cell.gridCellIndex = spot.spotIndex;
    cell.SetCellSelected(false, false);
    // Rows come before ShowMode and ShowRanks, which walk the rows they find and would otherwise
    // leave the new ones untouched.
    BuildRows(cell, state);
    ShowMode(cell);
    ShowRanks(cell);
    if (!IsMultiplayer()) ShowQuest(cell, state);
    Listen(cell, true);
}

void StagesScrollView::ShowThumbnail(StageCell& cell, const SurfSpotData& spot) {
    // A spot without its picture shows the wave of its first stage on the frame's own gradient.
    const AssetRef<WaveAnimation> wave = spot.levels.empty() ? nullptr : spot.levels.front().waveType;
    // The picture wins over the wave icon; with neither, the image object is switched off.
    cell.spotImage->sprite = spot.uiThumb ? spot.uiThumb : wave ? wave->waveIcon : nullptr;
    cell.spotImage->fit = spot.uiThumb ? ImageFit::Cover : ImageFit::Contain;
    cell.spotImage->Object().SetActive(static_cast<bool>(cell.spotImage->sprite));
}

void StagesScrollView::DataUnbind(StageCell& cell) {
    cell.spotImage->sprite = {};
    // An empty spotData is what makes UpdateDataForLiveCells pass over this cell.
    cell.spotData = {};
    cell.dataIndex = cell.gridCellIndex = QKGridCell::kUnbound;
    cell.levelPercentage->text = "0%";
    ClearRows(cell);
    Listen(cell, false);
}

void StagesScrollView::ShowLock(StageCell& cell, SpotState& state) {
    const int needed = StarsToOpen(*cell.spotData);
    const bool locked = Hub().PlayerStars() < needed;
    // With 10 stars needed, 8 before the run and 12 now, the first call answers Animate and later
    // ones AlreadyOpen. With 8 before and 9 now it is Steady and locked; with 10 before, Steady
    // and open.
    switch (ApplyUnlockRule(Hub().PlayerStars(), Hub().playerStarsBeforeLevel, needed, state.hasShownStageUnlockAnim)) {
        case UnlockShow::Steady: return cell.SetLockedState(locked);
        case UnlockShow::Animate: return cell.AnimateUnlock();
        // The padlock may be another spot's, or have started afresh when the list was shown again.
        case UnlockShow::AlreadyOpen: return cell.shouldUnlockAnimWhenVisible ? void() : cell.SetLockedState(false);
    }
}

void StagesScrollView::ShowProgress(StageCell& cell, const SpotState& state) {
    const float complete = state.GetLevelCompletePercent();
    // Rounds to the nearest whole percent, halves to the even one in the default rounding mode:
    // 0.125 gives 12.5 and shows 12%.
    cell.levelPercentage->text = fmt::format("{}%", static_cast<int>(std::nearbyint(complete * 100)));
    cell.fillCircle->fillAmount = complete;
}

void StagesScrollView::ShowQuest(StageCell& cell, const SpotState& state) {
    for (std::size_t letter = 0; letter < cell.kelvaneLetters.size() && letter < state.kelvaneQuest.size(); ++letter) {
        if (cell.kelvaneLetters[letter]) cell.kelvaneLetters[letter]->SetBool("Active", state.kelvaneQuest[letter]);
    }
    // One number carries both the letters' progress and the claimed state. The button works only
    // at kLettersFound, so it goes dead again once the reward is claimed.
    const int progress = state.GetKelvaneLettersProgress();
    cell.kelvaneCollectButton->interactable = progress == SpotState::kLettersFound;
    cell.questBtnAnim->SetFloat("State", static_cast<float>(progress));
    cell.questBtnLabel->text =
        progress == SpotState::kLettersClaimed ? std::string("Finished") : fmt::format("Collect {}", kQuestReward);
}

void StagesScrollView::ShowMode(StageCell& cell) {
    const bool online = IsMultiplayer();
    // Switching the label's parent hides the whole block around it; in the rows below only the
    // labels themselves are switched.
    if (SceneObject* rank = cell.multiplayerRankLabel->Object().Parent()) rank->SetActive(online);
    if (SceneObject* quest = cell.kelvaneCollectButton->Object().Parent()) quest->SetActive(!online);
    for (StageCellLevelRow* row : cell.levelsContainer->Object().GetComponentsInChildren<StageCellLevelRow>()) {
        row->playerHighScore->Object().SetActive(!online);
        row->multiplayerRankLabel->Object().SetActive(online);
    }
}

void StagesScrollView::ShowRanks(StageCell& cell) {
    const SurfSpotData& spot = *cell.spotData;
    int best = -1;
    for (std::size_t stage = 0; stage < spot.levels.size(); ++stage) best = std::max(best, RankOf(spot, stage));
    cell.multiplayerRankLabel->text = RankText(best);
    const auto rows = cell.levelsContainer->Object().GetComponentsInChildren<StageCellLevelRow>();
    // The row's place is taken as the stage number, which relies on BuildRows making one row per
    // stage in order.
    for (std::size_t stage = 0; stage < rows.size(); ++stage) {
        rows[stage]->multiplayerRankLabel->text = "Your rank: " + RankText(RankOf(spot, stage));
    }
}

void StagesScrollView::ClearRows(StageCell& cell) {
    // At once, since the open height and the refresh count the rows that are there.
    SceneObject& rows = cell.levelsContainer->Object();
    while (rows.ChildCount() > 0) DestroyNow(&rows.Child(rows.ChildCount() - 1));
}

void StagesScrollView::BuildRows(StageCell& cell, SpotState& state) {
    ClearRows(cell);
    SceneObject& container = cell.levelsContainer->Object();
    const SurfSpotData& spot = *cell.spotData;
    for (std::size_t position = 0; position < spot.levels.size(); ++position) {
        // The template must carry a StageCellLevelRow, as the result is used unchecked.
        StageCellLevelRow& row = *Instantiate(*levelRowTemplate, &container).GetComponent<StageCellLevelRow>();
        const LevelInfo& stage = spot.levels[position];
        row.cell = &cell;
        // Points into the spot's own vector of levels, which therefore must not be reallocated
        // while the row exists.
        row.levelInfo = &stage;
        // Tutorials point at a stage's button by this name.
        row.button->Object().name = fmt::format("StageRow{}", position);
        row.levelName->text = stage.name;
        // Both numbers are shown from 1: spotIndex 2 at position 0 reads "Stage 3-1".
        row.stageIndexLabel->text = fmt::format("Stage {}-{}", spot.spotIndex + 1, position + 1);
        // Without an icon the row keeps the picture it has from the template.
        if (stage.waveType && stage.waveType->waveIcon) row.waveTypeImage->sprite = stage.waveType->waveIcon;
        // The saved state needs an entry for each stage of the spot, otherwise at() throws
        // std::out_of_range.
        ShowRow(row, static_cast<int>(position), state.levelStates.at(position));
    }
}

void StagesScrollView::ShowRow(StageCellLevelRow& row, int position, LevelState& state) {
    const LevelInfo& stage = *row.levelInfo;
    const int needed = stage.starsToUnlockLevel;
    const bool locked = Hub().PlayerStars() < needed;
    switch (ApplyUnlockRule(Hub().PlayerStars(), Hub().playerStarsBeforeLevel, needed, state.hasShownStageUnlockAnim)) {
        // The row's SetLockedState takes true for an open stage, the reverse of the cell's method
        // of the same name used in ShowLock.
        case UnlockShow::Steady: row.SetLockedState(!locked); break;
        case UnlockShow::Animate: row.AnimateUnlock(); break;
        case UnlockShow::AlreadyOpen:
            if (!row.shouldUnlockAnimWhenVisible) row.SetLockedState(true);
            break;
    }
    // An open stage beyond the end of the gradient also gets the locked colour: with three
    // colours, that starts at position 3.
    const bool hasColour = position < static_cast<int>(levelColorGradient.size());
    row.headerImage->color = locked || !hasColour ? levelHeaderLockedColor : levelColorGradient[position];
    row.starsNeededToUnlockLabel->text = std::to_string(needed);
    row.playerHighScore->text = fmt::format("Highscore: {}", static_cast<long long>(std::floor(state.playerHighscore)));
    // Only the number of stars counts, not which ones: false, true, true lights the first two.
    const auto earned = std::count(state.levelStars.begin(), state.levelStars.end(), true);
    for (int star = 0; star < kStarsPerStage; ++star) row.SetStar(star, earned > star);
}

// Redraws in place after the star totals or saved states have changed. Rows are kept and the
// selection is not touched, unlike in DataBind.
void StagesScrollView::UpdateDataForLiveCells() {
    for (StageCell* cell : Cells()) {
        if (!cell->spotData) continue;
        const SurfSpotData& spot = *cell->spotData;
        SpotState& state = *Hub().GetSpotState(spot.spotName);
        cell->starsToUnlockLabel->text = std::to_string(StarsToOpen(spot));
        ShowLock(*cell, state);
        ShowProgress(*cell, state);
        const auto rows = cell->levelsContainer->Object().GetComponentsInChildren<StageCellLevelRow>();
        // Bounded by both counts, so a row without a saved state is left as it is.
        for (std::size_t position = 0; position < rows.size() && position < state.levelStates.size(); ++position) {
            ShowRow(*rows[position], static_cast<int>(position), state.levelStates[position]);
        }
        ShowRanks(*cell);
        if (!IsMultiplayer()) ShowQuest(*cell, state);
    }
}

void StagesScrollView::HandleOnCellStatusChanged(StageCell* cell, bool open) {
    const SurfSpotData* spot = SpotAt(cell->dataIndex);
    if (!spot) return;
    // The spot becomes the selected one even when its cell is being closed.
    Hub().SetSelectedSpot(spot->spotName);
    cell->SetCellSelected(open, true);
    // At most one cell stays open, which is why the content size below needs the extra height of
    // this cell alone.
    for (StageCell* other : Cells()) {
        if (other != cell && other->IsOpen()) other->SetCellSelected(false, false);
    }
    CalculateContentSize(0, open ? cell->GetCellExtraOpenSize() : 0);
    FocusCell(cell->dataIndex, kFocusDelay, kFocusPadding, "");
    if (open && stageUI) stageUI->SpotSelected(*spot);
    CallAfter(kLayoutDelay, [this] {
        // Tested when the delay has passed, not when the call is scheduled.
        if (content) RebuildLayout(*content);
    });
}

void StagesScrollView::HandleOnCellBtnClicked(StageCell* cell, int index) {
    const SurfSpotData* spot = SpotAt(cell->dataIndex);
    if (!spot) return;
    // The index is either this marker or a stage number, so a claim must return before it could be
    // stored as the current stage.
    if (index == StageCell::kClaimButton) return ClaimQuestReward(spot->spotName, *cell);
    Hub().currentSpotStage = index;
    if (uiManager) uiManager->GoToBoardEditScreenAction(spot);
}

void StagesScrollView::SimulateCellClicked(int index) {
    // Takes the same path as a tap that opens the cell, and does nothing when no cell carries that
    // index.
    if (StageCell* cell = GetCellForDataIndex(index)) HandleOnCellStatusChanged(cell, true);
}

void StagesScrollView::ShowUnlockForCells() {
    for (StageCell* cell : Cells()) {
        auto* rectangle = cell->GetComponent<RectTransform>();
        // Each cell in view is told, whether or not an unlock is pending; one outside keeps its
        // pending animation for a later call.
        if (rectangle && vp && HeadLiesWithin(*vp, *rectangle)) cell->BecameVisibleInScrollViewport();
    }
}

}  // namespace driftline

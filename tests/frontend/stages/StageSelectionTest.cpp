/*
 * Opens the stage list from the main menu and checks its two halves: the globe, which turns the
 * selected spot to the camera, and the scrolling list, whose cells show locks, stages, ranks and
 * the quest. The selected spot, the stars before the last run and each spot's state are shared
 * through Hub(), and the tests set them before the list opens. The list reuses its cells, so a
 * spot out of sight has no cell, and a cell has to shed all that its former spot left on it.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/StackLayoutGroup.h"
#include "frontend/menu/MenuTest.h"
#include "frontend/stages/Globe.h"
#include "frontend/stages/StageSelection.h"
#include "frontend/stages/StageCellLevelRow.h"
#include "frontend/stages/StagesScrollView.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {
namespace {

using enum MenuPanel;

class StageSelectionTest : public MenuTest {
protected:
    static StageSelection& Panel() { return *Menus().stagesPanel->GetComponent<StageSelection>(); }
    static Globe& TheGlobe() { return *Panel().globe; }
    static StagesScrollView& List() { return *Panel().scrollView; }

    /// Opens the career's stage list on that spot, with that many stars now and when the last run started.
    void OpenStageList(const std::string& spot, int stars, int starsBefore = 0) {
        OpenMainMenu();
        PretendStars(stars);
        // Together with the stars this decides which padlocks spring open: those of spots that
        // need more than the stars before and no more than the stars now. With 3 stars now and 0
        // before, a stage that needs 2 counts as just opened.
        Hub().playerStarsBeforeLevel = starsBefore;
        Hub().SetSelectedSpot(spot);
        Tap({"CareerButton"});
        AwaitStageList(*pilot);
    }

    /// Where the selected spot's marker faces, seen from the globe's middle.
    static Vector3 SelectedMarkerDirection() {
        // The entry is dereferenced unchecked, so the selected spot must be one that the globe has
        // a marker for.
        const Globe::GlobeData* entry = TheGlobe().GetGlobeData(SurfSportToEnum(Hub().SelectedSpot()));
        // The marker's own position never changes; only the sphere turns. Applying the sphere's
        // rotation gives the direction as the camera sees it, and (0, 0, 1) means straight at the
        // camera.
        return glm::normalize(TheGlobe().sphere->LocalRotation() * entry->pos->LocalPosition());
    }
};

TEST_F(StageSelectionTest, PlacesAreWhereTheyAreOnEarth) {
    // Longitude -90 faces the camera at rest: the texture starts at -180 on +x, and the camera looks along -z.
    EXPECT_NEAR(glm::distance(Globe::SurfacePoint(0, -90), Vector3(0, 0, 0.5f)), 0, 1e-5f);
    // A quarter turn east of -90 lands on -x. The sphere's radius is 0.5, hence the half in these
    // checks.
    EXPECT_NEAR(glm::distance(Globe::SurfacePoint(0, 0), Vector3(-0.5f, 0, 0)), 0, 1e-5f);
    // At the pole the longitude makes no difference, so the 40 is arbitrary.
    EXPECT_NEAR(Globe::SurfacePoint(90, 40).y, 0.5f, 1e-5f);
    // The height depends on the latitude alone: 0.5 * sin(-38.37°) is about -0.31, below the
    // equator for a southern spot.
    EXPECT_NEAR(Globe::SurfacePoint(-38.37f, 144.28f).y, 0.5f * std::sin(glm::radians(-38.37f)), 1e-5f);
}

// The character's fade called back into a closed screen, which asked for a sequence on an inactive object.
TEST_F(StageSelectionTest, LeavingBeforeTheCharacterHasFadedStartsNothing) {
    OpenMainMenu();
    Tap({"CareerButton"});
    Tap({"BackButton"});
    pilot->RunSeconds(1);
    EXPECT_EQ(Menus().CurrentPanel(), MAIN_MENU);
    EXPECT_FALSE(pilot->log.Contains("can't start on the inactive object"));
}

TEST_F(StageSelectionTest, AGlobeHiddenForAMomentStillFacesTheSpotChosenMeanwhile) {
    OpenStageList("Snapper Rocks", 0);
    // GoToSpot is called while the object is inactive, when no sequence can be started on it. The
    // choice has to be kept and applied on waking, within the single frame that is run below.
    TheGlobe().Object().SetActive(false);
    Hub().SetSelectedSpot("Hossegor");
    TheGlobe().GoToSpot(SurfSportToEnum("Hossegor"));
    TheGlobe().Object().SetActive(true);
    pilot->RunFrames(1);
    EXPECT_NEAR(glm::distance(SelectedMarkerDirection(), Vector3(0, 0, 1)), 0, 1e-3f);
    EXPECT_FALSE(pilot->log.Contains("can't start on the inactive object"));
}

TEST_F(StageSelectionTest, OpeningTurnsTheSelectedSpotToTheCameraAndOpensItsCell) {
    OpenStageList("Snapper Rocks", 0);
    EXPECT_NEAR(glm::distance(SelectedMarkerDirection(), Vector3(0, 0, 1)), 0, 1e-3f);
    EXPECT_EQ(TextOf("Tooltip/Name"), "Snapper Rocks");
    EXPECT_TRUE(List().GetCellForDataIndex(0)->IsOpen());
    EXPECT_EQ(TextOf("StageRow0/Label"), "Go Surf!");

    // A stage's button leads to the choice of a board, and that screen's main button to the water.
    Tap({"StageRow0"});
    EXPECT_EQ(Menus().CurrentPanel(), BOARD_EDIT);
    pilot->RunSeconds(0.5f);
    Tap({"DoneButton"});
    EXPECT_EQ(Menus().CurrentPanel(), GO_SURF);
    pilot->RunUntil([] { return Scenes::CurrentName() == "GameplayScene"; }, "the run");
    EXPECT_EQ(Hub().currentSpotStage, 0);
}

TEST_F(StageSelectionTest, ASpotFarDownTheListIsScrolledToBeforeItsCellIsOpened) {
    OpenStageList("Teahupoo", 80);
    // Index 14 is well below the first screenful. A null here would mean that the list hasn't been
    // scrolled to the spot, because only spots in view have a cell.
    const StageCell* cell = List().GetCellForDataIndex(14);
    ASSERT_TRUE(cell);
    { const Rect c = List().vp->CanvasRect(); const Rect r = cell->GetComponent<RectTransform>()->CanvasRect();
      fmt::print("VP {} {} {} {} CELL {} {} {} {} pending {}\n", c.x, c.y, c.width, c.height, r.x, r.y, r.width, r.height, cell->shouldUnlockAnimWhenVisible); }
    EXPECT_TRUE(cell->IsOpen());
    EXPECT_NEAR(glm::distance(SelectedMarkerDirection(), Vector3(0, 0, 1)), 0, 1e-3f);
}

TEST_F(StageSelectionTest, ATurnCutShortRaisesNothingAndTheNextEasesOnFromWhereItWas) {
    OpenStageList("Snapper Rocks", 0);
    int stops = 0;
    // Counts the finished turns. The first one is cut off after 0.3 seconds and must not be
    // counted, so only the second adds to it.
    TheGlobe().OnMapStopped.Add(&Panel(), [&stops] { ++stops; });
    TheGlobe().GoToSpot(SurfSpot::HOSSEGOR);
    pilot->RunSeconds(0.3f);
    const Quaternion midway = TheGlobe().sphere->LocalRotation();
    TheGlobe().GoToSpot(SurfSpot::PIPELINE);
    pilot->RunFrames(1);
    // The absolute value is taken because q and -q are the same rotation. A dot product of 0.99
    // allows about 16 degrees between the two, enough for one frame of easing but not for a jump
    // back to the start or on to the target.
    EXPECT_GT(std::abs(glm::dot(TheGlobe().sphere->LocalRotation(), midway)), 0.99f);
    pilot->RunSeconds(1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(TheGlobe().cachedSpot, SurfSpot::PIPELINE);
    // Compared exactly: the turn has to end by setting the target itself, not just by coming close
    // to it.
    EXPECT_EQ(TheGlobe().sphere->LocalRotation(), TheGlobe().rotToLookAt);
}

TEST_F(StageSelectionTest, ARecycledCellShowsOnlyItsOwnSpotsLock) {
    // Bells Beach opens between the stars before and now.
    const int opensBells = Assets::Load<SurfSpotData>("data/spots/bells_beach")->levels.front().starsToUnlockLevel;
    // One star above what the spot needs now and one below it before the run, so this spot falls
    // into the range that the last run opened.
    const int stars = opensBells + 1;
    OpenStageList("Snapper Rocks", stars, opensBells - 1);
    // Down to the end of the list and back, so that every cell shows several spots in turn.
    for (const float share : {1.0f, 0.5f, 0.0f}) {
        // The offset runs from 0 at the top to the content's height less the viewport's at the
        // bottom, so a share of 1 shows the last cells and 0.5 the middle.
        List().content->anchoredPosition.y = share * (List().content->Size().y - List().vp->Size().y);
        pilot->RunSeconds(0.5f);
        for (StageCell* cell : List().Cells()) {
            // Read from the spot that the cell shows at this moment. A lock left over from the
            // spot it showed before would differ from this.
            const int needed = cell->spotData->levels.front().starsToUnlockLevel;
            EXPECT_EQ(cell->anim->GetBool("Locked"), stars < needed) << cell->spotData->spotName << " at " << share;
        }
    }
    // The flag belongs to the spot and not to the cell, so it outlasts the recycling and keeps the
    // padlock from springing open again.
    EXPECT_TRUE(Hub().GetSpotState("Bells Beach")->hasShownStageUnlockAnim);
}

// The padlock of a spot that the last run opened springs open once its cell is in sight: at once for the spot after
// the one shown, and for the last spot once the list is scrolled down to it.
TEST_F(StageSelectionTest, WhatTheLastRunOpenedSpringsOpenOnceItIsInSight) {
    // The name is the spot that the list is opened on, and the index is the cell whose padlock is
    // checked. They differ in the second case: the list opens on Snapper Rocks at the top, while
    // the cell at 14 is far below.
    for (const auto& [spot, name, index] : {std::tuple{"trestles", "Trestles", 1}, {"teahupoo", "Snapper Rocks", 14}}) {
        const int needed = Assets::Load<SurfSpotData>(std::string("data/spots/") + spot)->levels.front().starsToUnlockLevel;
        // Just enough stars now and one too few before, the narrowest case that still counts as
        // opened by the last run.
        OpenStageList(name, needed, needed - 1);
        pilot->RunSeconds(2);
        // No cell means that the spot is out of sight, so the list is moved to its end, with time
        // for the padlock to open.
        if (!List().GetCellForDataIndex(index)) {
            List().content->anchoredPosition.y = List().content->Size().y - List().vp->Size().y;
            pilot->RunSeconds(2);
        }
        const StageCell* cell = List().GetCellForDataIndex(index);
        ASSERT_TRUE(cell) << spot;
        EXPECT_FALSE(cell->anim->GetBool("Locked")) << spot;
        EXPECT_FALSE(cell->Object().Find("Mask/Lock")->IsActiveSelf()) << spot;
        Tap({"BackButton"});
        pilot->RunSeconds(1);
    }
}

TEST_F(StageSelectionTest, WhatTheLastRunOpenedLosesItsPadlockOnceAndForAll) {
    OpenStageList("Snapper Rocks", 3);
    pilot->RunSeconds(2);
    // The first visit plays the unlocking and the second finds it already shown. The rows are read
    // on the second, where they have to be open without it being played again.
    Tap({"BackButton", "CareerButton"});
    AwaitStageList(*pilot);
    const auto rows = List().GetCellForDataIndex(0)->levelsContainer->Object().GetComponentsInChildren<StageCellLevelRow>();
    ASSERT_EQ(rows.size(), 3u);
    for (const StageCellLevelRow* row : rows) {
        // Both animators have to agree with the stars: the padlock's "Unlocked" and the row's
        // "Locked" are opposites, and a stage that needs exactly 3 is open.
        const bool open = row->levelInfo->starsToUnlockLevel <= 3;
        EXPECT_EQ(row->lockAnimator->GetBool("Unlocked"), open) << row->levelInfo->name;
        EXPECT_EQ(row->anim->GetBool("Locked"), !open) << row->levelInfo->name;
    }
}

TEST_F(StageSelectionTest, MultiplayerRowsShowARankOrNone) {
    OpenMainMenu();
    PretendStars(3);
    Tap({"MultiplayerButton"});
    AwaitStageList(*pilot);
    for (StageCell* cell : List().Cells()) {
        EXPECT_TRUE(cell->multiplayerRankLabel->Object().IsActive()) << cell->spotData->spotName;
        EXPECT_FALSE(cell->kelvaneCollectButton->Object().IsActive());
    }
    EXPECT_THAT(TextOf("StageRow/Rank"), testing::StartsWith("Your rank: "));
}

TEST_F(StageSelectionTest, TheQuestPaysOnceHoweverOftenItIsTapped) {
    OpenMainMenu();
    // Every letter is marked as found before the list opens, so the cell offers the reward from
    // the start.
    Hub().GetSpotState("Snapper Rocks")->kelvaneQuest.assign(kQuestLetterCount, true);
    Tap({"CareerButton"});
    AwaitStageList(*pilot);
    const int coins = GameManager::GetCoins();
    // The delay keeps the first claim unanswered while the second tap arrives. Paying for both
    // would add 400 coins instead of 200.
    SetFault({.delayFrames = 20});
    hand->Tap("StageCell/Claim");
    hand->Tap("StageCell/Claim");
    SetFault({});
    pilot->RunSeconds(6);
    EXPECT_EQ(GameManager::GetCoins(), coins + 200);
    EXPECT_TRUE(Hub().GetSpotState("Snapper Rocks")->kelvaneQuestClaimed);
    EXPECT_EQ(TextOf("StageCell/Claim/Label"), "Finished");
}

}  // namespace
}  // namespace driftline

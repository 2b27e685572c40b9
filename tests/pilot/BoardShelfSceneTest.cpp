/*
 * Drives the board shelf scene through taps and checks that the list, its cells and the surfer
 * agree on the equipped board. A tap on a cell's button has to reach both the cells' flags and the
 * surfer's preferences, so both ends are read after a few frames.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/scene/Scenes.h"
#include "frontend/character/CharacterVisuals.h"
#include "frontend/customization/SurferStats.h"
#include "frontend/gear/BoardCell.h"
#include "frontend/gear/BoardData.h"
#include "frontend/gear/CustomizationScrollView.h"
#include "pilot/PilotTest.h"
#include "run/hub/GameManager.h"

namespace driftline {
namespace {

class BoardShelfSceneTest : public PilotTest {
protected:
    BoardShelfSceneTest() {
        // The size is set before the relaunch, and the scene is loaded after it into the new
        // session.
        options.size = "640x360";
        Relaunch();
        pilot->LoadScene("dev/board_shelf");
        pilot->RunSeconds(0.5f);
    }

    static BoardsScrollView& List() { return *Scenes::FindObject("Boards")->GetComponent<BoardsScrollView>(); }
    static CharacterVisuals& Surfer() { return *Scenes::FindObject("Surfer")->GetComponent<CharacterVisuals>(); }
};

TEST_F(BoardShelfSceneTest, ListsTheBoardsWithoutTheirLabelsAndDressesTheSurferInTheOneEquipped) {
    const auto& first = static_cast<const BoardCell&>(*List().GetCellForDataIndex(0));
    EXPECT_TRUE(first.gearImg->sprite);
    EXPECT_TRUE(first.gearEquiped);
    EXPECT_EQ(first.boardNameLabel->text, "");
    EXPECT_EQ(first.balanceStat, static_cast<const BoardData&>(*first.gearData).BoardStats().balance);

    GameManager::Instance()->GetUnlockableState("Board-1")->unlocked = true;
    // The list is filled again after the unlock, and the second cell is fetched only then, once
    // two frames have passed.
    List().SetItems(GameManager::Instance()->gearData->GetAllBoards());
    pilot->RunFrames(2);
    GearGridCell& second = *List().GetCellForDataIndex(1);
    // The cell is tapped first, and then the equip button that belongs to it.
    hand->Tap(second.Object());
    hand->Tap("Board-1/EquipButton");
    pilot->RunFrames(2);
    EXPECT_TRUE(second.gearEquiped);
    // Equipping one board must also clear the flag on the other.
    EXPECT_FALSE(List().GetCellForDataIndex(0)->gearEquiped);
    EXPECT_EQ(Surfer().CurrentCharPrefs().boardID, second.gearData->id);
    EXPECT_EQ(Surfer().currentBoardData, second.gearData);
}

TEST_F(BoardShelfSceneTest, TheSurfersOwnStatsAreReadFromTheScene) {
    const Stats& stats = Scenes::FindObject("Surfer")->GetComponent<CharacterStats>()->stats;
    EXPECT_EQ(stats.speed, 4);
    EXPECT_EQ(stats.handling, 5);
}

}  // namespace
}  // namespace driftline

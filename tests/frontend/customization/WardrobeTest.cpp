/*
 * Plays the customisation, board and shop screens with taps on named widgets, and checks the
 * outcome in the widgets, the player's look, the coins and the ownership records. Most tests start
 * from the main menu, while those about creating a character boot a new player into customisation.
 * The static helpers look up the panel, grid and look at each call, because the current grid can
 * change and a relaunch replaces the game. Where an answer from the service matters, frames are
 * run before the result is read.
 */
#include "engine/canvas/TextLabel.h"
#include "frontend/character/CharacterVisuals.h"
#include "frontend/customization/CustomizationPanel.h"
#include "frontend/customization/StatsNode.h"
#include "frontend/customization/StatsPanel.h"
#include "frontend/customization/SurferStats.h"
#include "frontend/gear/BoardData.h"
#include "frontend/gear/CustomizationScrollView.h"
#include "frontend/gear/GearGroupData.h"
#include "frontend/menu/MenuTest.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

using enum MenuPanel;
using GearType = CharacterPrefs::GearType;

constexpr int kCoins = 1000;
constexpr int kSlowAnswer = 20;  ///< Frames, so that a finger can tap again before the service answers.

class WardrobeTest : public MenuTest {
protected:
    static CustomizationPanel& Panel() { return *Menus().customizePanel; }
    static CustomizationScrollView& Grid() { return *Panel().currentScrollView; }
    static CharacterPrefs& Look() { return GameManager::Instance()->GetSurfer()->CurrentCharPrefs(); }

    void OpenWardrobe() {
        OpenMainMenu();
        Tap({"CustomizeButton"});
        pilot->RunSeconds(0.5f);
    }

    // Waits for the cell first, because the grid may have none for this item yet, for instance
    // just after a category is opened.
    void TapCell(int item) {
        pilot->RunUntil([item] { return Grid().GetCellForDataIndex(item) != nullptr; }, "the cell");
        hand->Tap(Grid().GetCellForDataIndex(item)->Object());
    }

    // Taps whatever button is named, so it serves for the tabs inside a category as well.
    void OpenCategory(std::string_view button) {
        Tap({button});
        pilot->RunFrames(3);
    }

    // Waits for a balance of exactly this amount, so the player must start with no coins. With 50
    // already there, asking for 1000 would give 1050 and the condition would not be met.
    void GiveCoins(int coins) {
        NetworkManager::Instance()->AddCoins(coins, true, nullptr);
        pilot->RunUntil([coins] { return GameManager::GetCoins() == coins; }, "the coins");
    }

    /// The first listed item that the player doesn't own yet.
    GearGridCell& LockedCell() {
        for (GearGridCell* cell : Grid().Cells()) {
            if (!cell->gearUnlocked) return *cell;
        }
        // Stops a test that needs a locked item with a clear message instead of letting it go on
        // with an owned one.
        throw std::runtime_error("every listed item is owned");
    }

    static int LastBoard() { return static_cast<int>(Hub().gearData->GetAllBoards().size()) - 1; }
    bool Owns(const EquipData& item) { return Hub().GetUnlockableState(item.gearName)->unlocked; }
};

TEST_F(WardrobeTest, ANewSurferIsMadeFromGenderHairAndSkinAndTheSurferIsKept) {
    BootToMenus(*pilot);
    AwaitScreen(*pilot, CUSTOMIZATION);
    EXPECT_EQ(TextOf("TitleArea/Title"), "Create character");
    EXPECT_EQ(TextOf("DoneButton/Label"), "Done");
    for (const char* hidden : {"ShirtsButton", "ShortsButton", "BikinisButton", "WetsuitsButton", "BoardsButton", "BackButton"}) {
        EXPECT_FALSE(IsShown(hidden)) << hidden;
    }

    pilot->RunFrames(3);
    TapCell(1);  // The second gender, which is the female one.
    pilot->RunSeconds(0.5f);
    EXPECT_FALSE(Hub().isMale);
    OpenCategory("HairButton");
    TapCell(2);
    pilot->RunFrames(2);
    // The look stores the hair's own index, which need not be the tile's position, so the expected
    // value is read from the item in the cell.
    EXPECT_EQ(Look().hairType, static_cast<HairData*>(Grid().GetCellForDataIndex(2)->gearData)->hairIndex);
    Tap({"DoneButton"});
    EXPECT_TRUE(Hub().hasPlayerCreatedCharacter);
    EXPECT_EQ(Menus().CurrentPanel(), MAIN_MENU);

    // Copied before the relaunch, because Look() afterwards reads the surfer of the new session.
    const int hair = Look().hairType;
    pilot->RunSeconds(6);
    Relaunch();
    BootToMenus(*pilot);
    pilot->RunSeconds(1);
    EXPECT_EQ(Menus().CurrentPanel(), MAIN_MENU);
    EXPECT_FALSE(Hub().isMale);
    EXPECT_EQ(Look().hairType, hair);
}

// Skin tones and hair colours are offered to both genders, each tile with a head like the surfer's own.
TEST_F(WardrobeTest, ColourTilesShowAHeadOfTheChosenGender) {
    BootToMenus(*pilot);
    AwaitScreen(*pilot, CUSTOMIZATION);
    pilot->RunFrames(3);
    // Cell 1 is the female gender and cell 0 the male one. The second pass therefore has to
    // replace heads that the first one showed.
    for (const int gender : {1, 0}) {
        OpenCategory("PhysiqueButton");
        TapCell(gender);
        pilot->RunSeconds(0.5f);
        ASSERT_EQ(Hub().isMale, gender == 0);
        for (const auto& [category, tab] : {std::pair{"PhysiqueButton", "SkinTab"}, {"HairButton", "HairColorTab"}}) {
            OpenCategory(category);
            OpenCategory(tab);
            pilot->RunUntil([] { return !Grid().Cells().empty(); }, "the tiles");
            for (const GearGridCell* cell : Grid().Cells()) {
                const EquipData& item = *cell->gearData;
                const AssetRef<Sprite>& own = Hub().isMale ? item.spriteMale : item.spriteFemale;
                // The sprite must exist as well as match, or a tile without a picture would pass
                // for an item that has none.
                EXPECT_TRUE(own && cell->gearImg->sprite == own) << item.gearName;
            }
        }
    }
}

TEST_F(WardrobeTest, TheCategoriesFollowTheGenderAtOnce) {
    OpenWardrobe();
    EXPECT_TRUE(IsShown("ShirtsButton"));
    EXPECT_FALSE(IsShown("BikinisButton"));
    // The wardrobe opens on the gender tiles, so no category has to be opened before this tap.
    TapCell(1);
    pilot->RunFrames(3);
    EXPECT_FALSE(IsShown("ShirtsButton"));
    EXPECT_FALSE(IsShown("ShortsButton"));
    EXPECT_TRUE(IsShown("BikinisButton"));
    EXPECT_TRUE(IsShown("WetsuitsButton"));
}

// A second tap before the answer once paid twice, and an answer found the cell holding another item.
TEST_F(WardrobeTest, ABuyPaysOnceAndItsAnswerReachesOnlyTheCellThatStillShowsTheItem) {
    OpenWardrobe();
    GiveCoins(kCoins);
    OpenCategory("ShortsButton");
    // Its cell goes on to show a shirt that is not owned either.
    GearGridCell& cell = *Grid().GetCellForDataIndex(2);
    ASSERT_FALSE(cell.gearUnlocked);
    // Refers to the item and not to the cell, whose gearData points to another item once shirts
    // are listed. The price and ownership are still needed after that.
    const EquipData& bought = *cell.gearData;
    EXPECT_EQ(cell.Object().name, bought.gearName);  // Tutorials find it by its item.
    hand->Tap(cell.Object());
    EXPECT_EQ(cell.equipBtnLabel->text, fmt::format("Buy {}", bought.price));

    // The delay must be in place before the first tap, so that the second tap and the change of
    // category both happen while the purchase is pending.
    SetFault({.delayFrames = kSlowAnswer});
    hand->Tap("EquipButton");
    hand->Tap("EquipButton");
    OpenCategory("ShirtsButton");
    ASSERT_FALSE(cell.gearUnlocked);
    // Twice the delay, so the answer arrives while the cell shows a shirt.
    pilot->RunFrames(2 * kSlowAnswer);
    SetFault({});
    // Leaves time for a second payment to show up before the coins are counted.
    pilot->RunFrames(kSlowAnswer);
    EXPECT_EQ(GameManager::GetCoins(), kCoins - bought.price);
    EXPECT_TRUE(Owns(bought));
    // Compares each listed shirt with the ownership record, so an unlock that landed on the wrong
    // cell is caught wherever it went.
    for (const GearGridCell* shirt : Grid().Cells()) {
        EXPECT_EQ(shirt->gearUnlocked, Owns(*shirt->gearData)) << shirt->gearData->gearName;
    }

    OpenCategory("ShortsButton");
    // Looked up again by the item's place in the list, since a different cell may show the shorts
    // now. The look is compared with the item's id further down, not with this index.
    GearGridCell& shorts = *Grid().GetCellForDataIndex(bought.index);
    EXPECT_TRUE(shorts.gearUnlocked);
    hand->Tap(shorts.Object());
    EXPECT_EQ(shorts.equipBtnLabel->text, "Equip");
    // The same button buys a locked item and equips an owned one, as its label tells.
    hand->Tap("EquipButton");
    pilot->RunFrames(2);
    EXPECT_EQ(Look().shorts, bought.id);
    EXPECT_TRUE(shorts.gearEquiped);
}

TEST_F(WardrobeTest, TooFewCoinsLeaveTheItemLockedAndSaySo) {
    OpenWardrobe();
    OpenCategory("WetsuitsButton");
    GearGridCell& cell = LockedCell();
    hand->Tap(cell.Object());
    // No coins were given, so the balance can't cover the price and the purchase must be turned
    // down.
    hand->Tap("EquipButton");
    pilot->RunFrames(5);
    EXPECT_EQ(TextOf("WarningToast/Label"), "Not enough coins");
    EXPECT_FALSE(cell.gearUnlocked);
    EXPECT_FALSE(Owns(*cell.gearData));
}

TEST_F(WardrobeTest, BoardsPreviewTheirStatsAndExplainThemselvesWhileHeld) {
    OpenMainMenu();
    Menus().ShowBoardEditScreen(nullptr);
    pilot->RunSeconds(1.5f);
    EXPECT_EQ(TextOf("TitleArea/Title"), "Select board");
    EXPECT_EQ(TextOf("DoneButton/Label"), "GO surf!");
    EXPECT_TRUE(Menus().statsPanel->isOpen);
    // Read before another board is tapped, because the same label then shows the previewed value.
    const std::string balance = TextOf("Balance/Number");

    GearGridCell& other = *Grid().GetCellForDataIndex(1);
    hand->Tap(other.Object());
    // The leading zero turns an empty text into 0 and leaves a plain number as it is: "07" still
    // reads as 7.
    const float worn = std::stof("0" + balance);
    const float previewed = std::stof("0" + TextOf("Balance/Number"));
    const Color shown = Hand::FindWidget("Balance/Number")->GetComponent<TextLabel>()->color;
    const StatsNode& node = *Menus().statsPanel->balanceNode;
    // Together the two checks also cover a tie. Going from 5 to 7 needs the positive colour alone,
    // and from 5 to 5 neither of the two.
    EXPECT_EQ(shown == node.positiveColor, previewed > worn) << balance << " to " << previewed;
    EXPECT_EQ(shown == node.negativeColor, previewed < worn);

    Menus().statsPanel->InfoBtnPressed(0);
    EXPECT_EQ(TextOf("StatsTooltip/TooltipTitle"), "Balance");
    EXPECT_EQ(TextOf("StatsTooltip/TooltipText"), "Influences how well you handle pipes");
    Menus().statsPanel->InfoBtnReleased(0);
    pilot->RunFrames(1);
    EXPECT_FALSE(IsShown("StatsTooltip"));

    // Raises the cell's event directly, with true for the press and false for the release, so the
    // tooltip can be read while the button counts as held.
    other.OnCellButtonPressedDown.Raise(other, GearGridCell::CellBtnType::INFO, true);
    // The cast relies on the board screen listing nothing but boards.
    const auto& board = static_cast<const BoardData&>(*other.gearData);
    EXPECT_EQ(TextOf("BalanceValue/Number"), std::to_string(static_cast<int>(board.BoardStats().balance)));
    // Line break markup in the source text must not reach the player as literal characters.
    EXPECT_THAT(TextOf("TypeRow/RowText"), testing::Not(testing::HasSubstr("<br>")));
    other.OnCellButtonPressedDown.Raise(other, GearGridCell::CellBtnType::INFO, false);
    pilot->RunFrames(1);
    EXPECT_FALSE(IsShown("BoardsTooltip"));
}

// A board cell keeps its buttons inside itself, so tapping one leaves no room to scroll into below the last board.
TEST_F(WardrobeTest, TheBoardsListEndsAtItsLastBoardWhenOneIsTapped) {
    OpenMainMenu();
    Menus().ShowBoardEditScreen(nullptr);
    pilot->RunSeconds(1.5f);
    ScrollRect& list = *Grid().scroll;
    const auto gapBelowLastBoard = [&] {
        list.SetNormalizedPosition({0, 0});
        pilot->RunSeconds(0.5f);
        const GearGridCell* last = Grid().GetCellForDataIndex(LastBoard());
        // The -1 marks a last board that has no cell even after scrolling to the end. The
        // assertion below rejects it, so it can't pass for a small gap.
        return last ? last->Rectangle().ScreenRect().y - list.Viewport().ScreenRect().y : -1;
    };
    const float closed = gapBelowLastBoard();
    ASSERT_GE(closed, 0);
    EXPECT_LT(closed, 16);
    hand->Tap(Grid().GetCellForDataIndex(LastBoard())->Object());
    pilot->RunSeconds(1);
    // Scrolls to the end and measures again. Any room added below the last board by the tap would
    // widen the gap.
    EXPECT_NEAR(gapBelowLastBoard(), closed, 1);
}

// A saved board that the catalogue lacks was read as no board at all.
TEST_F(WardrobeTest, AMissingSavedBoardShowsTheStatsOfTheBoardThatWasBuilt) {
    OpenMainMenu();
    Look().boardID = 9999;
    // The build picks a board that exists in place of 9999. The panel is updated afterwards and
    // must agree with that board, not with the saved number.
    GameManager::Instance()->GetSurfer()->BuildChar(false);
    Menus().statsPanel->UpdateStats();
    const Stats built = GameManager::Instance()->GetSurfer()->currentBoardData->BoardStats();
    EXPECT_EQ(Hub().stats->boardBalance, built.balance);
    EXPECT_EQ(Hub().stats->boardHandling, built.handling);
}

TEST_F(WardrobeTest, TheShopListsItsPacksAfreshAtEachOpeningAndTapsChangeNothing) {
    OpenMainMenu();
    // The second round shows that closing the shop removed its cells and that opening it again
    // fills it with the same pack.
    for (int opening = 0; opening < 2; ++opening) {
        Tap({"ShopButton"});
        pilot->RunFrames(3);
        EXPECT_EQ(Menus().CurrentPanel(), SHOP);
        EXPECT_EQ(TextOf("ShopCell/Title"), "Handful");
        EXPECT_EQ(TextOf("ShopCell/Price/Label"), "$0.99");
        EXPECT_EQ(TextOf("ShopCell/Reward/Amount"), "500");
        Tap({"ShopCell"});
        // Tapping a pack must not grant its reward of 500.
        EXPECT_EQ(GameManager::GetCoins(), 0);
        Tap({"ShopBack"});
        EXPECT_EQ(Menus().CurrentPanel(), MAIN_MENU);
        EXPECT_FALSE(IsShown("ShopCell"));
    }

    // An account screen that an error opened over the shop once left no way back.
    Tap({"ShopButton"});
    Menus().ShowRegistrationScreen();
    Tap({"AccountBack"});
    EXPECT_TRUE(IsShown("ShopBack"));
    Tap({"ShopBack"});
    EXPECT_EQ(Menus().CurrentPanel(), MAIN_MENU);
    EXPECT_FALSE(IsShown("ShopWindow"));
}

}  // namespace
}  // namespace driftline

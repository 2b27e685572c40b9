/*
 * Checks a list that shows thousands of items by reusing a few cells, as a column and as a grid.
 * Fill builds the view and its data, ExpectNoGapAt scrolls to an offset and compares cells with
 * positions worked out from the row height, and ScrollThrough does so along the whole content. The
 * other tests cover narrow viewports, an emptied list, a resized cell and focusing.
 */
#include "framework/ui/QKScrollView.h"

#include <numeric>

#include "engine/assets/Assets.h"
#include "support/CanvasTest.h"

namespace driftline {
namespace {

struct NumberList : QKScrollView<QKGridCell, int> {
    // Fill makes each item equal to its own index, so the item can serve as both indices.
    // Unbinding restores kUnbound so that a recycled cell stops claiming the item it showed
    // before.
    void DataBind(int& item, QKGridCell& cell) override { cell.dataIndex = cell.gridCellIndex = item; }
    void DataUnbind(QKGridCell& cell) override { cell.dataIndex = cell.gridCellIndex = QKGridCell::kUnbound; }
};

class QKScrollViewTest : public CanvasTest {
protected:
    // Must match the height of a row in both layouts, as the expected positions are worked out
    // from it.
    static constexpr float kRow = 72;
    static constexpr float kViewHeight = 400;

    void Fill(const std::string& layout, int count) {
        Show(R"({"template": "templates/ui/scroll_view", "RectTransform": {"size": 400},
                 "override": {"Content": {)" + layout + "}}}");
        list = Named("ScrollView").AddComponent<NumberList>();
        list->cellPrefab = Assets::Load<Template>("templates/ui/list_cell");
        list->cellContainer = Get<LayoutGroup>("Content");
        list->extraRowsToShow = 4;
        items.resize(count);
        std::iota(items.begin(), items.end(), 0);
        list->SetData(items);
        RunFrames(2);
    }

    /// Every item in view has a cell, and that cell is where the item belongs.
    void ExpectNoGapAt(float offset) {
        list->content->anchoredPosition.y = offset;
        RunFrames();
        const int perRow = list->cellsPerRow;
        // At offset 100 the rows in view run from 100 / 72 = 1 up to, but not including, ceil(500
        // / 72) = 7. The item count caps this for a last row that is not full.
        const int end = std::min<int>(items.size(), std::ceil((offset + kViewHeight) / kRow) * perRow);
        for (int item = static_cast<int>(offset / kRow) * perRow; item < end; ++item) {
            const QKGridCell* cell = list->GetCellForDataIndex(item);
            ASSERT_TRUE(cell) << item << " at " << offset;
            // Measures from the viewport's top down to the cell's top. The integer division gives
            // the row: at offset 100, row 1 belongs at 72 - 100 = -28, partly above the edge.
            EXPECT_NEAR(Box("Viewport").Max().y - cell->Rectangle().ScreenRect().Max().y, item / perRow * kRow - offset, 0.2f);
        }
    }

    void ScrollThrough(const std::string& layout) {
        Fill(layout, 10000);
        const int cells = Named("Content").ChildCount();
        const float travel = list->content->Size().y - kViewHeight;
        // Steps of 23 do not divide 72, so rows are checked at many partial positions. The jumps
        // that follow land far from the cells bound before.
        for (float offset = 0; offset < 600; offset += 23) ExpectNoGapAt(offset);
        for (const float share : {0.5f, 1.0f, 0.013f, 0.0f}) ExpectNoGapAt(travel * share);
        EXPECT_EQ(Named("Content").ChildCount(), cells);
        // The viewport holds 5 full rows, and the 4 extra ones make 9. The count must not have
        // grown while scrolling.
        EXPECT_EQ(cells, 9 * list->cellsPerRow);
    }

    std::vector<int> items;
    Ref<NumberList> list;
};

TEST_F(QKScrollViewTest, AColumnOfTenThousandScrollsOverAFewCells) {
    ScrollThrough(R"("QKVerticalLayoutGroup": {})");
}

TEST_F(QKScrollViewTest, AGridOfTenThousandScrollsOverAFewCells) {
    ScrollThrough(R"("QKGridLayoutGroup": {"cellSize": [120, 72]})");
    // 400 / 120 leaves room for 3 whole columns.
    EXPECT_EQ(list->cellsPerRow, 3);
}

TEST_F(QKScrollViewTest, AViewportNarrowerThanACellStillHasOneColumn) {
    // A cell of 500 fits zero times into 400. With no column at all, ExpectNoGapAt would divide by
    // zero.
    Fill(R"("QKGridLayoutGroup": {"cellSize": [500, 72]})", 20);
    ExpectNoGapAt(300);
    items.clear();
    list->SetData(items);
    RunFrames(2);
    EXPECT_EQ(Named("Content").ChildCount(), 0);
}

TEST_F(QKScrollViewTest, AnOpenedFirstCellDoesNotThrowTheColumnOff) {
    Fill(R"("QKVerticalLayoutGroup": {})", 100);
    ExpectNoGapAt(20 * kRow);
    RectTransform& first = list->GetCellForDataIndex(list->startIndex)->Rectangle();
    const float top = first.ScreenRect().Max().y;
    // The topmost bound cell grows from 72 to 300 and must do so downwards, with its top edge
    // staying in place.
    first.sizeDelta.y = 300;
    RunFrames();
    EXPECT_NEAR(first.ScreenRect().Max().y, top, 0.01f);
}

TEST_F(QKScrollViewTest, FocusBringsABoundCellIntoViewAndGivesUpOnAnUnboundOne) {
    Fill(R"("QKVerticalLayoutGroup": {})", 100);
    // Item 90 is far below the few bound cells, so there is nothing to scroll to: the routine ends
    // and the view stays at the top, which is 1.
    list->FocusCell(90, 0, 0.3f, "");
    RunFrames(2);
    EXPECT_FALSE(list->focusCellRoutine);
    EXPECT_EQ(list->scroll->NormalizedPosition().y, 1);

    // Item 5 covers 360 to 432, so it is bound thanks to the extra rows but sticks out below the
    // 400 high viewport.
    list->FocusCell(5, 0, 0.3f, "");
    RunSeconds(0.5f);
    EXPECT_FALSE(list->focusCellRoutine);
    Vector2 offset;
    EXPECT_TRUE(list->RectContainsRect(*list->vp, list->GetCellForDataIndex(5)->Rectangle(), offset));
}

TEST_F(QKScrollViewTest, FocusLeavesACellInViewWhereItIsThoughItSpansTheViewport) {
    Fill(R"("QKVerticalLayoutGroup": {"controlWidth": true})", 100);
    RectTransform& cell = list->GetCellForDataIndex(4)->Rectangle();
    // Makes sure that the right edges coincide, so the check below really tests that touching
    // edges count as inside.
    ASSERT_EQ(cell.CanvasRect().Max().x, list->vp->CanvasRect().Max().x);
    Vector2 offset;
    EXPECT_TRUE(list->RectContainsRect(*list->vp, cell, offset));
    // Item 4 covers 288 to 360 and is already in view, so the list must not move.
    list->FocusCell(4, 0, 0.3f, "");
    RunSeconds(0.5f);
    EXPECT_EQ(list->scroll->NormalizedPosition().y, 1);
}

}  // namespace
}  // namespace driftline

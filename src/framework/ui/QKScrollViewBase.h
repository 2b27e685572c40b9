#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Template.h"
#include "framework/ui/QKGridCell.h"

namespace driftline {

/// The part of a recycling list that does not depend on its cell and data types. Lists derive from QKScrollView.
class QKScrollViewBase : public Widget {
public:
    static constexpr float kComputedHeight = -1;

    AssetRef<Template> cellPrefab;
    Ref<LayoutGroup> cellContainer;  ///< A QKGridLayoutGroup or a QKVerticalLayoutGroup.
    int extraRowsToShow = 2;         ///< With 4, no gap shows whatever the viewport's height.
    float fixedHeight = kComputedHeight;

    REFLECT(QKScrollViewBase, cellPrefab, cellContainer, extraRowsToShow, fixedHeight)

    Ref<ScrollRect> scroll;
    Ref<RectTransform> content;
    Ref<RectTransform> vp;
    Vector2 cellSize{0};
    int cellsPerRow = 0;
    int cellsPerColumn = 0;
    int indexesToLoad = 0;  ///< How many items the bound window holds.
    int startIndex = 0;
    int endIndex = 0;  ///< One past the window.
    Event<> OnCellsChanged;
    SequenceHandle focusCellRoutine;

    void CalculateContentSize(float extraX, float extraY);
    /// After `delay` real seconds, scrolls the item's cell, or its descendant `objToUseAsRect`, into view.
    SequenceHandle FocusCell(int cellIndex, float delay, float paddingPercent, std::string objToUseAsRect);
    /// When the target does not lie inside, `offset` is how far its farthest corner is from the container's.
    static bool RectContainsRect(const RectTransform& containerT, const RectTransform& targetT, Vector2& offset);
    void ResetScroll();

protected:
    virtual void Initialize();
    /// `deltaY` is positive when the list moved back toward its top.
    virtual void ScrollChanged(float /*deltaY*/) {}
    Sequence SetupInitialCells();

    /// The bound cells, in binding order.
    const std::vector<Ref<QKGridCell>>& BoundCells() const { return cells_; }

private:
    virtual int DataCount() const = 0;
    virtual void BindItem(int dataIndex, QKGridCell& cell) = 0;
    virtual void UnbindItem(QKGridCell& cell) = 0;
    virtual QKGridCell* FindCell(int dataIndex) = 0;

    bool IsGrid() const;
    /// Logs an error when it is false.
    bool HasLayout() const;
    Vector2 Spacing() const;
    void CalculateCurrentIndexes(Vector2 normalizedScrollPos);
    void HandleScrollChanged(Vector2 value);
    void RecycleCellsOutsideWindow();
    void FillWindow();
    QKGridCell* ReuseCell(int dataIndex);
    Sequence FocusCellCR(int cellIndex, float delay, float paddingPercent, std::string objToUseAsRect);
    RectTransform* FindFocusTarget(int cellIndex, const std::string& objToUseAsRect);

    bool hasRunInit_ = false;
    std::vector<Ref<QKGridCell>> cells_;
    std::vector<int> cellsInUse_;
    std::vector<Ref<QKGridCell>> reusableCells_;
    float lastPosY_ = 0;
    float scrollPosY_ = 0;
};

}  // namespace driftline

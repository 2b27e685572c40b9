#include "framework/ui/QKScrollViewBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "framework/ui/QKGridLayoutGroup.h"
#include "framework/ui/QKVerticalLayoutGroup.h"

namespace driftline {

bool QKScrollViewBase::IsGrid() const {
    return dynamic_cast<const QKGridLayoutGroup*>(cellContainer.Get());
}

bool QKScrollViewBase::HasLayout() const {
    if (IsGrid() || dynamic_cast<const QKVerticalLayoutGroup*>(cellContainer.Get())) return true;
    Log::Error(
        "Trying to use QKScrollVIew with no Layout group -- still needs implementation to work without layout groups");
    return false;
}

Vector2 QKScrollViewBase::Spacing() const {
    if (IsGrid()) return static_cast<const QKGridLayoutGroup&>(*cellContainer).spacing;
    return {0, static_cast<const QKVerticalLayoutGroup&>(*cellContainer).spacing};
}

void QKScrollViewBase::Initialize() {
    if (hasRunInit_) return;
    scroll = GetComponent<ScrollRect>();
    content = scroll->content;
    vp = &scroll->Viewport();

    const auto fitting = [&](Axis axis) {
        const float pitch = cellSize[axis] + Spacing()[axis] / 2;
        return pitch > 0 ? static_cast<int>((vp->Size()[axis] - cellContainer->padding.Total(axis)) / pitch) : 0;
    };
    if (const auto* grid = dynamic_cast<const QKGridLayoutGroup*>(cellContainer.Get())) {
        cellSize = grid->cellSize;
        const bool fixedColumns = grid->constraint == GridConstraint::FixedColumnCount;
        cellsPerRow = std::max(1, fixedColumns ? grid->constraintCount : fitting(kHorizontal));
        cellsPerColumn = grid->constraint == GridConstraint::FixedRowCount ? grid->constraintCount : fitting(kVertical);
    } else if (dynamic_cast<const QKVerticalLayoutGroup*>(cellContainer.Get())) {
        SceneObject& sample = Instantiate(*cellPrefab);
        sample.SetActive(false);
        cellSize = sample.GetComponent<QKGridCell>()->Rectangle().Size();
        Destroy(sample);
        cellsPerRow = 1;
        cellsPerColumn = fitting(kVertical);
    }
    scroll->onValueChanged.Add(this, &QKScrollViewBase::HandleScrollChanged);
    hasRunInit_ = true;
}

void QKScrollViewBase::CalculateContentSize(float extraX, float extraY) {
    if (!HasLayout() || !hasRunInit_) return;
    const int count = DataCount();
    const int rows = (count + cellsPerRow - 1) / cellsPerRow;
    const float rowsHeight = (cellSize.y + Spacing().y) * rows - (IsGrid() ? 0 : Spacing().y);
    const float height = rowsHeight + cellContainer->padding.Total(kVertical);
    content->sizeDelta = {content->sizeDelta.x + extraX, (fixedHeight != kComputedHeight ? fixedHeight : height) + extraY};
    indexesToLoad = std::clamp(cellsPerRow * (cellsPerColumn + extraRowsToShow), 0, count);
}

void QKScrollViewBase::CalculateCurrentIndexes(Vector2 normalizedScrollPos) {
    const float height = content->Size().y;
    scrollPosY_ = std::max(std::min((1 - normalizedScrollPos.y) * (height - vp->Size().y), height), 0.0f);
    if (!HasLayout()) return;

    const float pitch = cellSize.y + Spacing().y;
    const int row = pitch > 0 ? static_cast<int>(std::floor((scrollPosY_ + cellContainer->padding.top) / pitch)) : 0;
    const int first = IsGrid() ? row * cellsPerRow - 1 : row - extraRowsToShow / 2;
    startIndex = std::max(std::min(first, DataCount() - indexesToLoad), 0);
    endIndex = std::min(startIndex + indexesToLoad, DataCount());
}

Sequence QKScrollViewBase::SetupInitialCells() {
    Initialize();
    cellsInUse_.clear();
    CalculateContentSize(0, 0);
    CalculateCurrentIndexes(scroll->NormalizedPosition());

    for (int index = startIndex; index < endIndex; ++index) {
        const std::size_t slot = cellsInUse_.size();
        if (slot == cells_.size()) {
            cells_.emplace_back(Instantiate(*cellPrefab, &cellContainer->Object()).GetComponent<QKGridCell>());
        }
        BindItem(index, *cells_[slot]);
        cellsInUse_.push_back(index);
        if (!IsGrid()) cells_[slot]->Object().SetSiblingIndex(static_cast<int>(slot));
    }
    while (cells_.size() > cellsInUse_.size()) {
        Destroy(cells_.back()->Object());
        cells_.pop_back();
    }
    co_await Wait::Frame();
}

void QKScrollViewBase::HandleScrollChanged(Vector2 value) {
    const std::pair window{startIndex, endIndex};
    CalculateCurrentIndexes(value);
    RecycleCellsOutsideWindow();
    FillWindow();
    if (window != std::pair{startIndex, endIndex}) OnCellsChanged.Raise();
    if (lastPosY_ != scrollPosY_ && !focusCellRoutine) ScrollChanged(lastPosY_ - scrollPosY_);
    lastPosY_ = scrollPosY_;
}

void QKScrollViewBase::RecycleCellsOutsideWindow() {
    for (const int index : std::exchange(cellsInUse_, {})) {
        if (index >= startIndex && index < endIndex) continue;
        QKGridCell* cell = FindCell(index);
        if (!cell) {
            Log::Error("couldn't retrieve cell to recycle");
            continue;
        }
        std::erase(cells_, cell);
        UnbindItem(*cell);
        cell->isUsed = false;
        reusableCells_.emplace_back(cell);
    }
}

void QKScrollViewBase::FillWindow() {
    for (int index = startIndex; index < endIndex; ++index) {
        QKGridCell* cell = FindCell(index);
        if (!cell) cell = ReuseCell(index);
        if (!cell) continue;
        cellsInUse_.push_back(index);
        if (!IsGrid()) cell->Object().SetSiblingIndex(index - startIndex);
    }
}

QKGridCell* QKScrollViewBase::ReuseCell(int dataIndex) {
    if (reusableCells_.empty()) {
        Log::Error("Out of reusable cells error - trying to retrieve index: {}", dataIndex);
        return nullptr;
    }
    QKGridCell& cell = *reusableCells_.back();
    reusableCells_.pop_back();
    cell.isUsed = true;
    BindItem(dataIndex, cell);
    cells_.emplace_back(&cell);
    return &cell;
}

void QKScrollViewBase::ResetScroll() {
    if (scroll) scroll->SetNormalizedPosition({0, 1});
}

}  // namespace driftline

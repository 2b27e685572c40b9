#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace driftline {

enum class GridCorner { TopLeft, TopRight, BottomLeft, BottomRight };
REFLECT_ENUM(GridCorner, TopLeft, TopRight, BottomLeft, BottomRight)

enum class GridAxis { Horizontal, Vertical };
REFLECT_ENUM(GridAxis, Horizontal, Vertical)

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
REFLECT_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

/// Puts its children into cells of one size.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0};
    GridCorner startCorner = GridCorner::TopLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    REFLECT_DERIVED(GridLayoutGroup, LayoutGroup, cellSize, spacing, startCorner, startAxis, constraint,
                    constraintCount)

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;
    void StampLayout(LayoutStamp& stamp) override;

protected:
    /// The cell that a child goes into; by default its place among the children.
    virtual int SlotOf(const RectTransform&, int childIndex) const { return childIndex; }

private:
    /// Columns and rows that there is room for.
    glm::ivec2 Capacity(int childCount) const;
    float Extent(Axis axis, int cells) const { return cells * cellSize[axis] + (cells - 1) * spacing[axis]; }
};

}  // namespace driftline

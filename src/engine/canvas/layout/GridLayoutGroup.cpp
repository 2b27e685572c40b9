/*
 * Works out how many columns and rows a grid has, then measures it or puts its children into
 * cells. Measure and Arrange both start from Capacity. The horizontal pass only sizes the
 * children, and the vertical pass places them on both axes.
 */
#include "engine/canvas/layout/GridLayoutGroup.h"

#include <algorithm>
#include <limits>

#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr float kSlack = 0.001f;  // Cells that fit exactly must not be lost to rounding.

int LinesFor(int count, int perLine) {
    // Rounds up: 7 children at 3 per line need 3 lines, and none still count as one. Adding
    // perLine - 1 to the count first would overflow when perLine is the largest int, which
    // Capacity can return.
    return std::max(1, count / perLine + (count % perLine > 0));
}

}  // namespace

REGISTER_COMPONENT(GridLayoutGroup)

glm::ivec2 GridLayoutGroup::Capacity(int childCount) const {
    const int fixed = std::max(constraintCount, 1);
    if (constraint == GridConstraint::FixedColumnCount) return {fixed, LinesFor(childCount, fixed)};
    if (constraint == GridConstraint::FixedRowCount) return {LinesFor(childCount, fixed), fixed};
    const auto fitting = [&](Axis axis) {
        const float pitch = cellSize[axis] + spacing[axis];
        if (pitch <= 0) return std::numeric_limits<int>::max();
        // One spacing is added because n cells have only n - 1 gaps. With a width of 320, no
        // padding, cells of 100 and gaps of 10, 330 / 110 gives 3 columns.
        const float room = Rectangle().Size()[axis] - padding.Total(axis) + spacing[axis] + kSlack;
        return std::max(1, static_cast<int>(room / pitch));
    };
    return {fitting(kHorizontal), fitting(kVertical)};
}

LayoutSize GridLayoutGroup::Measure(Axis axis) {
    const int count = static_cast<int>(LayoutChildren().size());
    glm::ivec2 cells = Capacity(count);
    // The columns come from the rectangle's present width, so the height measured afterwards
    // follows the width already set.
    if (constraint == GridConstraint::Flexible) cells = {std::clamp(count, 1, cells.x), LinesFor(count, cells.x)};
    const float size = Extent(axis, cells[axis]) + padding.Total(axis);
    return {size, size};
}

void GridLayoutGroup::Arrange(Axis axis) {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (axis == kHorizontal) {
        // The slots wait for the second pass, when the grid's own height is known.
        for (RectTransform* child : children) {
            child->anchorMin = child->anchorMax = {0, 1};
            child->sizeDelta = cellSize;
        }
        return;
    }

    const int along = static_cast<int>(startAxis);
    const int across = 1 - along;
    glm::ivec2 used = Capacity(count);
    const int perLine = used[along];
    used[along] = std::min(perLine, count);
    // Only occupied lines count towards alignment: 5 children in a capacity of 3 by 4, filled by
    // rows, use 3 by 2.
    used[across] = std::min(used[across], LinesFor(count, perLine));
    const int corner = static_cast<int>(startCorner);
    // Relies on the order of GridCorner: odd values are right corners, and the last two are bottom
    // ones.
    const bool reversed[] = {corner % 2 == 1, corner / 2 == 1};

    for (int index = 0; index < count; ++index) {
        const int slot = SlotOf(*children[index], index);
        for (const Axis side : {kHorizontal, kVertical}) {
            const int line = side == along ? slot % perLine : slot / perLine;
            const int cell = reversed[side] ? used[side] - 1 - line : line;
            const float position = StartOffset(side, Extent(side, used[side])) + (cellSize + spacing)[side] * cell;
            PlaceChild(*children[index], side, position, cellSize[side]);
        }
    }
}

void GridLayoutGroup::StampLayout(LayoutStamp& stamp) {
    LayoutGroup::StampLayout(stamp);
    stamp.Add(cellSize, spacing, startCorner, startAxis, constraint, constraintCount);
}

}  // namespace driftline

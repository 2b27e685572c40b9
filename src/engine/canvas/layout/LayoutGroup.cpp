/*
 * Gathers the children that a group places, finds where aligned content starts and writes one axis
 * of a child's rectangle.
 */
#include "engine/canvas/layout/LayoutGroup.h"

namespace driftline {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    ForEachLayoutChild([&](RectTransform& child) { children.push_back(&child); });
    return children;
}

float LayoutGroup::StartOffset(Axis axis, float contentSize) const {
    const float spare = Rectangle().Size()[axis] - padding.Total(axis) - contentSize;
    return padding.Start(axis) + spare * AlignmentFraction(childAlignment)[axis];
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float position, float size) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta[axis] = size;
    // Anchored to the top left corner, y is negative downward: position 10, size 40 and pivot 0.5
    // give -30.
    child.anchoredPosition[axis] =
        axis == kHorizontal ? position + size * child.pivot.x : -position - size * (1 - child.pivot.y);
}

}  // namespace driftline

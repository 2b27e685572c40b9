/*
 * Works out how long each child of a row or column should be and where it goes, one axis at a
 * time. Measure and DivideLength both build on MeasureChild, so the totals a group reports and the
 * slots it hands out follow the same rules. Along the stack, Arrange steps through the slots with
 * a running position; across it, each child gets the whole inner breadth as its slot. No totals or
 * slots are kept between calls.
 */
#include "engine/canvas/layout/StackLayoutGroup.h"

#include <algorithm>

#include "engine/canvas/layout/Layout.h"
#include "engine/math/Scalar.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(HorizontalLayoutGroup)
REGISTER_COMPONENT(VerticalLayoutGroup)

LayoutSize StackLayoutGroup::MeasureChild(RectTransform& child, Axis axis) const {
    const float own = child.sizeDelta[axis];
    // A child whose size is not controlled has equal minimum and preferred lengths, so a shortage
    // of room cannot shrink it.
    LayoutSize size = Controls(axis) ? MeasureLayout(child, axis) : LayoutSize{own, own, 0};
    const bool expands = axis == kHorizontal ? expandWidth : expandHeight;
    // The maximum with 0 also turns an unset share of -1 into 0, which the sums and the comparison
    // with 0 below rely on.
    size.flexible = std::max(size.flexible, expands ? 1.0f : 0.0f);
    // A child with no wish of its own, such as an icon, keeps its length unless it is meant to stretch.
    if (size.preferred < 0 && axis == direction_ && size.flexible == 0) return {own, own, 0};
    return {std::max(size.min, 0.0f), std::max(size.preferred, 0.0f), size.flexible};
}

LayoutSize StackLayoutGroup::Measure(Axis axis) {
    const std::vector<RectTransform*> children = LayoutChildren();
    const bool isAlong = axis == direction_;
    const auto join = [&](float total, float part) { return isAlong ? total + part : std::max(total, part); };
    LayoutSize total{0, 0, 0};
    for (RectTransform* child : children) {
        const LayoutSize size = MeasureChild(*child, axis);
        total = {join(total.min, size.min), join(total.preferred, size.preferred), join(total.flexible, size.flexible)};
    }
    // Three children 10 apart add 20. The check for no children matters because size() is unsigned
    // and 0 - 1 would wrap round.
    const float gaps = padding.Total(axis) + (isAlong && !children.empty() ? spacing * (children.size() - 1) : 0);
    return {total.min + gaps, total.preferred + gaps, total.flexible};
}

StackLayoutGroup::Slots StackLayoutGroup::DivideLength() {
    const float length = Rectangle().Size()[direction_];
    const LayoutSize total = Measure(direction_);
    const float spare = std::max(length - total.preferred, 0.0f);
    // The totals include padding and spacing, as the length does. With a minimum of 100, a
    // preferred 200 and a length of 150 this is 0.5, and each child ends halfway between its own
    // two lengths.
    const float towardPreferred = InverseLerp(total.min, total.preferred, length);
    const float perFlexible = total.flexible > 0 ? spare / total.flexible : 0;

    Slots result{padding.Start(direction_), {}};
    // Spare room that no child takes up moves the whole run of children instead, by the group's
    // alignment.
    if (total.flexible == 0 && spare > 0) {
        result.start = StartOffset(direction_, total.preferred - padding.Total(direction_));
    }
    for (RectTransform* child : LayoutChildren()) {
        const LayoutSize size = MeasureChild(*child, direction_);
        result.slots.push_back({child, Lerp(size.min, size.preferred, towardPreferred) + size.flexible * perFlexible});
    }
    return result;
}

void StackLayoutGroup::PlaceInSlot(const Slot& slot, Axis axis, float position) const {
    // A child that keeps its own size may be smaller than its slot: 40 in a slot of 100 with a
    // fraction of 0.5 starts 30 in.
    const float size = Controls(axis) ? slot.size : slot.child->sizeDelta[axis];
    PlaceChild(*slot.child, axis, position + (slot.size - size) * AlignmentFraction(childAlignment)[axis], size);
}

void StackLayoutGroup::Arrange(Axis axis) {
    if (axis != direction_) {
        const float breadth = Rectangle().Size()[axis] - padding.Total(axis);
        for (RectTransform* child : LayoutChildren()) PlaceInSlot({child, breadth}, axis, padding.Start(axis));
        return;
    }
    auto [position, slots] = DivideLength();
    for (const Slot& slot : slots) {
        PlaceInSlot(slot, axis, position);
        position += slot.size + spacing;
    }
}

void StackLayoutGroup::StampLayout(LayoutStamp& stamp) {
    LayoutGroup::StampLayout(stamp);
    // The stamp hashes the inputs of the layout, so a new field that affects measuring or placing
    // belongs here too.
    stamp.Add(spacing, controlWidth, controlHeight, expandWidth, expandHeight);
}

}  // namespace driftline

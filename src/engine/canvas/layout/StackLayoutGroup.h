#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace driftline {

/// Puts its children in a row or a column.
class StackLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// Children take the size that they ask for, instead of keeping their own; across the stack they fill it.
    bool controlWidth = false;
    bool controlHeight = false;
    /// All children share the room left over.
    bool expandWidth = false;
    bool expandHeight = false;

    REFLECT_DERIVED(StackLayoutGroup, LayoutGroup, spacing, controlWidth, controlHeight, expandWidth, expandHeight)

    LayoutSize Measure(Axis axis) override;
    void Arrange(Axis axis) override;
    void StampLayout(LayoutStamp& stamp) override;

protected:
    struct Slot {
        RectTransform* child;
        float size;
    };
    struct Slots {
        float start = 0;
        std::vector<Slot> slots;
    };

    explicit StackLayoutGroup(Axis direction) : direction_(direction) {}

    /// Divides the length of the stack among the children.
    Slots DivideLength();
    void PlaceInSlot(const Slot& slot, Axis axis, float position) const;

private:
    bool Controls(Axis axis) const { return axis == kHorizontal ? controlWidth : controlHeight; }
    LayoutSize MeasureChild(RectTransform& child, Axis axis) const;

    Axis direction_;
};

class HorizontalLayoutGroup : public StackLayoutGroup {
public:
    HorizontalLayoutGroup() : StackLayoutGroup(kHorizontal) {}
    REFLECT_DERIVED(HorizontalLayoutGroup, StackLayoutGroup)
};

class VerticalLayoutGroup : public StackLayoutGroup {
public:
    VerticalLayoutGroup() : StackLayoutGroup(kVertical) {}
    REFLECT_DERIVED(VerticalLayoutGroup, StackLayoutGroup)
};

}  // namespace driftline

#pragma once

#include <vector>

#include "engine/canvas/Insets.h"
#include "engine/canvas/Widget.h"

namespace driftline {

/// Places the active children of its object. It takes over their anchors and positions.
class LayoutGroup : public Widget {
public:
    Insets padding;
    Alignment childAlignment = Alignment::TopLeft;

    REFLECT(LayoutGroup, padding, childAlignment)

    std::vector<RectTransform*> LayoutChildren() const;
    /// One layout pass; the horizontal one runs first.
    virtual void Arrange(Axis axis) = 0;
    void StampLayout(LayoutStamp& stamp) override { stamp.Add(padding, childAlignment); }

protected:
    /// Where content of that size starts, from the left or the top edge.
    float StartOffset(Axis axis, float contentSize) const;
    /// `position` counts from the left or the top edge.
    static void PlaceChild(RectTransform& child, Axis axis, float position, float size);
};

}  // namespace driftline

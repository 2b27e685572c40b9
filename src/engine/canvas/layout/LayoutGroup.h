#pragma once

#include <vector>

#include "engine/canvas/Insets.h"
#include "engine/canvas/Widget.h"
#include "engine/canvas/layout/LayoutElement.h"

namespace driftline {

/// Places the active children of its object. It takes over their anchors and positions.
class LayoutGroup : public Widget {
public:
    Insets padding;
    Alignment childAlignment = Alignment::TopLeft;

    REFLECT(LayoutGroup, padding, childAlignment)

    std::vector<RectTransform*> LayoutChildren() const;
    /// The same, one at a time, with nothing gathered: the layout's stamp visits them every frame.
    template <class Visit>
    void ForEachLayoutChild(Visit visit) const;
    /// One layout pass; the horizontal one runs first.
    virtual void Arrange(Axis axis) = 0;
    void StampLayout(LayoutStamp& stamp) override { stamp.Add(padding, childAlignment); }

protected:
    /// Where content of that size starts, from the left or the top edge.
    float StartOffset(Axis axis, float contentSize) const;
    /// `position` counts from the left or the top edge.
    static void PlaceChild(RectTransform& child, Axis axis, float position, float size);
};

template <class Visit>
void LayoutGroup::ForEachLayoutChild(Visit visit) const {
    for (const auto& child : Object().Children()) {
        if (!child->IsActiveSelf() || LayoutElement::IsIgnored(*child)) continue;
        if (auto* rectangle = child->GetComponent<RectTransform>()) visit(*rectangle);
    }
}

}  // namespace driftline

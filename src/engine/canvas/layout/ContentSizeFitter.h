#pragma once

#include "engine/canvas/Widget.h"

namespace driftline {

/// Gives its rectangle the size that the label or the layout group on the same object prefers.
class ContentSizeFitter : public Widget {
public:
    bool fitWidth = false;
    bool fitHeight = false;

    REFLECT(ContentSizeFitter, fitWidth, fitHeight)

    void Fit(Axis axis);
    void StampLayout(LayoutStamp& stamp) override { stamp.Add(fitWidth, fitHeight); }
};

}  // namespace driftline

#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutSize.h"

namespace driftline {

/// A component that lives in a rectangle of a canvas.
class Widget : public Component {
public:
    /// An object that was given none gets one that fills its parent.
    RectTransform& Rectangle() const;

    /// The room that this component asks of a layout.
    virtual LayoutSize Measure(Axis) { return {}; }
    /// Adds every value that the layout reads from this component; the layout is rebuilt when one changes.
    virtual void StampLayout(LayoutStamp&) {}

protected:
    void OnCreate() override { Rectangle(); }

private:
    mutable Ref<RectTransform> rectangle_;
};

}  // namespace driftline

#pragma once

#include "engine/canvas/Widget.h"

namespace driftline {

/// Tells a layout how large its object should be. A negative value leaves the matter to the other components.
class LayoutElement : public Widget {
public:
    Vector2 minSize{LayoutSize::kUnset};
    Vector2 preferredSize{LayoutSize::kUnset};
    Vector2 flexibleSize{LayoutSize::kUnset};
    bool ignoreLayout = false;  ///< The parent's group leaves this object where its anchors put it.

    REFLECT(LayoutElement, minSize, preferredSize, flexibleSize, ignoreLayout)

    static bool IsIgnored(const SceneObject& object);
    void Overrule(LayoutSize& size, Axis axis) const;
    void StampLayout(LayoutStamp& stamp) override { stamp.Add(minSize, preferredSize, flexibleSize); }
};

}  // namespace driftline

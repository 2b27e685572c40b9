/*
 * Finds the widget's rectangle on first use, adding one if missing, and remembers it.
 */
#include "engine/canvas/Widget.h"

namespace driftline {

RectTransform& Widget::Rectangle() const {
    if (!rectangle_) rectangle_ = GetComponent<RectTransform>();
    if (!rectangle_) rectangle_ = &Object().AddComponent<RectTransform>();
    return *rectangle_;
}

}  // namespace driftline

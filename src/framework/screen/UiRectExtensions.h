#pragma once

#include "engine/canvas/RectTransform.h"

namespace driftline::UiRectExtensions {

/// In screen pixels, from the element's lower left corner whatever its pivot and anchors.
inline Rect GetScreenRect(const RectTransform& transform) {
    return transform.ScreenRect();
}

}  // namespace driftline::UiRectExtensions

#pragma once

#include <algorithm>

#include "engine/canvas/Widget.h"

namespace driftline {

/// Scales the canvas on its object so that the reference resolution just fits; the other side gains room.
class CanvasScaler : public Widget {
public:
    Vector2 referenceResolution{1280, 720};

    REFLECT(CanvasScaler, referenceResolution)

    /// Pixels per canvas unit.
    float ScaleFor(Vector2 screenSize) const {
        return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
    }
};

}  // namespace driftline

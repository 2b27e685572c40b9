#pragma once

#include "engine/canvas/RectTransform.h"

namespace driftline::TutorialUnits {

/// Screen pixels to the units of a canvas whose scaler fits its reference resolution to the screen, so that the
/// overlay's rectangles land on their targets at any aspect ratio. `canvasRoot` fills its canvas.
inline Vector2 UnitsPerPixel(const RectTransform& canvasRoot) {
    const Rect pixels = canvasRoot.ScreenRect();
    const Vector2 units = canvasRoot.Size();
    if (pixels.width <= 0 || pixels.height <= 0) return Vector2(1);
    return {units.x / pixels.width, units.y / pixels.height};
}

inline Vector2 PointToUnits(Vector2 pixels, const RectTransform& canvasRoot) {
    return (pixels - canvasRoot.ScreenRect().Min()) * UnitsPerPixel(canvasRoot);
}

inline Rect RectToUnits(const Rect& pixels, const RectTransform& canvasRoot) {
    const Vector2 scale = UnitsPerPixel(canvasRoot);
    const Vector2 min = PointToUnits(pixels.Min(), canvasRoot);
    return {min.x, min.y, pixels.width * scale.x, pixels.height * scale.y};
}

}  // namespace driftline::TutorialUnits

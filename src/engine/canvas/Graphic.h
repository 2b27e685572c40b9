#pragma once

#include <array>

#include "engine/canvas/Widget.h"
#include "engine/math/Color.h"

namespace driftline {

class Painter;

/// Something drawn in a rectangle. Parents are drawn before their children, and earlier children before later ones.
class Graphic : public Widget {
public:
    Color color{1, 1, 1, 1};
    Color gradient{0, 0, 0, 0};  ///< When set, `color` blends into it toward the bottom, or the right.
    bool horizontalGradient = false;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
    Color shadowColor{0, 0, 0, 0};
    Vector2 shadowOffset{0, -2};
    float shadowBlur = 4;
    bool raycastTarget = true;  ///< Catches the fingers that land on it, even while it is transparent.

    REFLECT(Graphic, color, gradient, horizontalGradient, outlineColor, outlineWidth, shadowColor, shadowOffset,
            shadowBlur, raycastTarget)

    /// Paints in the space of its own rectangle.
    virtual void Paint(Painter& painter) = 0;

protected:
    /// Bottom left, top left, top right, bottom right.
    std::array<Color, 4> FaceColors() const;
    /// An outline or a shadow fades with the graphic's own alpha.
    std::array<Color, 4> EffectColors(Color effect) const;
};

}  // namespace driftline

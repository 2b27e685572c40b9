#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace driftline {

class Texture;

/// How the pixels of a polygon are coloured. Each kind is a shader of its own, since a software renderer pays for
/// every branch of a general one.
enum class BrushKind { Flat, Shape, Glyph, Picture, RoundedPicture, PremultipliedPicture, Count };

/// Bottom left, top left, top right, bottom right.
using CornerColors = std::array<Color, 4>;

inline CornerColors Uniform(Color color) {
    return {color, color, color, color};
}

/// Lengths are in the units of the graphic being painted.
struct Brush {
    BrushKind kind = BrushKind::Flat;
    Rect box{};  ///< Where the shape, the colours and `uv` lie; polygons may show only a part of it.
    CornerColors colors{};
    const Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
    float radius = 0;
    float softness = 0;  ///< Width of a blurred edge; for a glyph, in values of its field.
    float borderWidth = 0;
    CornerColors borderColors{};
    float glyphEdge = 0.5f;  ///< The field value that counts as the outline; lower is bolder.
};

}  // namespace driftline

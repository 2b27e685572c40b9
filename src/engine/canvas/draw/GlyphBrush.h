#pragma once

#include <vector>

#include "engine/canvas/draw/Brush.h"
#include "engine/canvas/text/Font.h"
#include "engine/math/Vector.h"

namespace driftline {

class Graphic;

/// One coat of paint on text or an icon.
struct GlyphLayer {
    bool isFace = false;
    Color color{};  ///< Not of the face, which has the graphic's own colours.
    Vector2 offset{0};
    float growth = 0;  ///< Units beyond the outline; the distance field reaches about a sixth of the font size.
    float blur = 0;
};

/// The shadow, the outline and the face, as far as the graphic has them, from the bottom up.
std::vector<GlyphLayer> GlyphLayers(const Graphic& graphic);

/// The brush, still without colours, for one layer of `glyph` at `size` units to the em with its pen at `pen`.
Brush GlyphBrush(const Glyph& glyph, Vector2 pen, float size, const GlyphLayer& layer);

}  // namespace driftline

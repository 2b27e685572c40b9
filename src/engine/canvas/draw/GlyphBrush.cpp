/*
 * Paints glyphs from a distance field, in which growing a shape means accepting lower field values
 * and blurring it means a wider transition. Lengths in units are divided by the font size to get
 * ems, and then turned into field values.
 */
#include "engine/canvas/draw/GlyphBrush.h"

#include <algorithm>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/core/Service.h"

namespace driftline {
namespace {

constexpr float kEdgeRoom = 1;    // Units for the smoothed edge.
constexpr float kLowestEdge = 0.1f;  // Any lower and the corners of a glyph's quad would show.
constexpr float kFieldPerEm = DistanceField::kTexelsPerEm / (2.0f * DistanceField::kSpreadTexels);

}  // namespace

std::vector<GlyphLayer> GlyphLayers(const Graphic& graphic) {
    std::vector<GlyphLayer> layers;
    if (graphic.shadowColor.a > 0) {
        // The shadow grows by the outline's width, because the outlined shape casts it.
        layers.push_back({false, graphic.shadowColor, graphic.shadowOffset, graphic.outlineWidth, graphic.shadowBlur});
    }
    if (graphic.outlineWidth > 0) layers.push_back({.color = graphic.outlineColor, .growth = graphic.outlineWidth});
    layers.push_back({.isFace = true});
    return layers;
}

Brush GlyphBrush(const Glyph& glyph, Vector2 pen, float size, const GlyphLayer& layer) {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const GlyphAtlas::Entry entry = atlas.Find(glyph);

    // Most of a field is empty margin, which would cost fill rate.
    const float room = (layer.growth + layer.blur / 2 + kEdgeRoom) / size;
    // Kept within the glyph's own area of the atlas, however much room the layer asks for.
    const Vector2 min = glm::max(entry.area.Min(), glyph.ink.Min() - room);
    const Vector2 max = glm::min(entry.area.Max(), glyph.ink.Max() + room);
    const auto toUv = [&](Vector2 point) {
        return entry.uv.Min() + (point - entry.area.Min()) / entry.area.Size() * entry.uv.Size();
    };
    // If an em spanned 3 field values, a growth of 2 at size 40 would lower the edge from 0.5 to
    // 0.35.
    const float edge = std::max(0.5f - layer.growth / size * kFieldPerEm, kLowestEdge);
    // Softness is at most twice the edge, so a band of that width around the edge does not reach
    // below field value 0.
    return {.kind = BrushKind::Glyph,
            .box = Rect::FromMinMax(pen + layer.offset + min * size, pen + layer.offset + max * size),
            .texture = &atlas.GetTexture(),
            .uv = Rect::FromMinMax(toUv(min), toUv(max)),
            .softness = std::min(layer.blur / size * kFieldPerEm, 2 * edge),
            .glyphEdge = edge};
}

}  // namespace driftline

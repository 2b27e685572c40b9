/*
 * Paints a sprite, an icon or a plain shape, tried in that order, so a set sprite hides the icon.
 * Each path builds a brush in the rectangle's own space and sends it through PaintFilled, which
 * cuts it down to the fill amount. For shapes and sprites the box shadow is painted first, to lie
 * underneath, and it is not cut by the fill. Icons get their shadow and outline as glyph layers
 * instead.
 */
#include "engine/canvas/Image.h"

#include <algorithm>

#include "engine/canvas/draw/GlyphBrush.h"
#include "engine/canvas/draw/Painter.h"
#include "engine/canvas/text/IconFont.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr float kEdgeRoom = 1;  // Units around a shape for its smoothed edge.

Rect Grown(const Rect& rect, float amount) {
    return Rect::FromMinMax(rect.Min() - amount, rect.Max() + amount);
}

Rect ScaledAboutCenter(const Rect& rect, Vector2 scale) {
    const Vector2 half = rect.Size() * scale / 2.0f;
    return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

}  // namespace

REGISTER_COMPONENT(Image)

void Image::OnCreate() {
    Graphic::OnCreate();
    // Checked at creation only; a name set later that is not found just paints nothing.
    if (!icon.empty() && !Service<IconFont>().Find(icon)) Log::Error("{}: unknown icon \"{}\"", Object().name, icon);
}

void Image::Paint(Painter& painter) {
    const Rect box = Rectangle().GetRect();
    if (sprite) {
        PaintSprite(painter, box);
    } else if (!icon.empty()) {
        PaintIcon(painter, box);
    } else {
        PaintShape(painter, box);
    }
}

// The fill is measured against `whole`, not the brush's box, so that the nine slices of a sprite
// fill up as one picture. `bleed` widens the painted polygon only, while the brush keeps its box.
void Image::PaintFilled(Painter& painter, const Brush& brush, const Rect& whole, float bleed) const {
    const ImageFill fill{fillMethod, fillAmount, whole};
    for (const Polygon& part : fill.Apply(Polygon(Grown(brush.box, bleed)))) painter.Fill(brush, part);
}

void Image::PaintBoxShadow(Painter& painter, const Rect& box) const {
    if (shadowColor.a <= 0) return;
    const Rect moved = Rect::FromMinMax(box.Min() + shadowOffset, box.Max() + shadowOffset);
    const Brush shadow{.kind = BrushKind::Shape,
                       .box = moved,
                       .colors = EffectColors(shadowColor),
                       .radius = std::max(radius, shadowBlur / 2),
                       .softness = shadowBlur};
    // Half the blur falls outside the box: a shadowBlur of 4 needs 2 units, plus 1 for the
    // smoothed edge.
    painter.Fill(shadow, Polygon(Grown(moved, shadowBlur / 2 + kEdgeRoom)));
}

void Image::PaintShape(Painter& painter, const Rect& box) const {
    PaintBoxShadow(painter, box);
    Brush brush{.kind = BrushKind::Shape, .box = box, .colors = FaceColors(), .radius = radius, .softness = blur};
    // A hollow shape is all border: the border takes the face colours and the inside keeps them at
    // zero alpha. Thickness wins over an outline, which is then not painted.
    if (thickness > 0) {
        brush.borderWidth = thickness;
        brush.borderColors = brush.colors;
        for (Color& inside : brush.colors) inside.a = 0;
    } else if (outlineWidth > 0) {
        brush.borderWidth = outlineWidth;
        brush.borderColors = Uniform(outlineColor);
    } else if (radius <= 0 && blur <= 0) {
        // Square, sharp and without a border, the shape needs no smoothed edge and so no bleed.
        brush.kind = BrushKind::Flat;
    }
    PaintFilled(painter, brush, box, brush.kind == BrushKind::Flat ? 0 : blur / 2 + kEdgeRoom);
}

void Image::PaintIcon(Painter& painter, const Rect& box) const {
    const Glyph* glyph = Service<IconFont>().Find(icon);
    // The ink is measured in fractions of the size. In a 40 by 20 box, ink 3 wide gives a size of
    // 13.3, while ink 0.5 wide counts as 1 and the height limits it to 20.
    const float size = std::min(box.width / std::max(1.0f, glyph ? glyph->ink.width : 0), box.height);
    if (!glyph || size <= 0) return;
    const Vector2 pen = box.Center() - glyph->ink.Center() * size;
    for (const GlyphLayer& layer : GlyphLayers(*this)) {
        Brush brush = GlyphBrush(*glyph, pen, size, layer);
        brush.colors = layer.isFace ? FaceColors() : EffectColors(layer.color);
        PaintFilled(painter, brush, brush.box);
    }
}

void Image::PaintSprite(Painter& painter, const Rect& box) const {
    Brush brush{.kind = radius > 0 ? BrushKind::RoundedPicture : BrushKind::Picture,
                .box = box,
                .colors = FaceColors(),
                .texture = sprite->texture.get(),
                .uv = sprite->uvRect,
                .radius = radius};
    const Vector2 stretch = box.Size() / sprite->Size();
    // A 100 by 50 sprite in a 100 by 100 box has a stretch of (1, 2). Contain scales the box by
    // (1, 0.5), to 100 by 50; Cover scales the uv by (0.5, 1), showing the middle half of the
    // width.
    if (fit == ImageFit::Contain) brush.box = ScaledAboutCenter(box, std::min(stretch.x, stretch.y) / stretch);
    if (fit == ImageFit::Cover) brush.uv = ScaledAboutCenter(brush.uv, stretch / std::max(stretch.x, stretch.y));
    PaintBoxShadow(painter, brush.box);
    if (fit == ImageFit::Stretch && sprite->border != Vector4(0)) {
        PaintSlices(painter, brush);
    } else {
        PaintFilled(painter, brush, brush.box);
    }
}

void Image::PaintSlices(Painter& painter, Brush brush) const {
    const Rect box = brush.box;
    const Rect uv = brush.uv;
    const Vector2 low{sprite->border.x, sprite->border.y};
    const Vector2 high{sprite->border.z, sprite->border.w};
    // Borders too big for the box shrink to fit: 20 + 20 in a width of 30 gives 0.75, so 15 each
    // and no middle. The uv lines stay unsqueezed, so each border still shows whole. The inner
    // maximum avoids dividing by zero.
    const Vector2 squeeze = glm::min(Vector2(1), box.Size() / glm::max(low + high, Vector2(1)));
    const Vector2 toUv = uv.Size() / sprite->Size();
    const Vector2 lines[] = {box.Min(), box.Min() + low * squeeze, box.Max() - high * squeeze, box.Max()};
    const Vector2 uvLines[] = {uv.Min(), uv.Min() + low * toUv, uv.Max() - high * toUv, uv.Max()};
    brush.kind = BrushKind::Picture;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = [&](const Vector2* at) {
                return Rect::FromMinMax({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            brush.box = slice(lines);
            brush.uv = slice(uvLines);
            PaintFilled(painter, brush, box);
        }
    }
}

}  // namespace driftline

/*
 * Paints one texture over the whole rectangle, tinted by the face colours.
 */
#include "engine/canvas/RawImage.h"

#include "engine/canvas/draw/Painter.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(RawImage)

void RawImage::Paint(Painter& painter) {
    if (!texture) return;
    // What was rendered into a RenderTexture is taken to have its colours multiplied by alpha
    // already, so it needs the other brush kind.
    const bool isPremultiplied = dynamic_cast<const RenderTexture*>(texture.get());
    painter.Fill({.kind = isPremultiplied ? BrushKind::PremultipliedPicture : BrushKind::Picture,
                  .box = Rectangle().GetRect(),
                  .colors = FaceColors(),
                  .texture = texture.get(),
                  .uv = uvRect});
}

}  // namespace driftline

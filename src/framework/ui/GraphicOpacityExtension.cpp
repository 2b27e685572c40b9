#include "framework/ui/GraphicOpacityExtension.h"

#include "engine/canvas/Graphic.h"
#include "engine/math/Scalar.h"
#include "engine/render/SpriteRenderer.h"

namespace driftline::GraphicOpacityExtension {

float GetOpacity(const Graphic& graphic) {
    return graphic.color.a;
}

void SetOpacity(Graphic& graphic, float opacity) {
    graphic.color.a = Clamp01(opacity);
}

void SetOpacity(SpriteRenderer& sprite, float opacity) {
    sprite.color.a = Clamp01(opacity);
}

void SetAllChildsOpacity(Graphic& graphic, float opacity) {
    for (Graphic* each : graphic.GetComponentsInChildren<Graphic>()) SetOpacity(*each, opacity);
}

}  // namespace driftline::GraphicOpacityExtension

/*
 * Works out corner colours for painting; the gradient's far end fades with the alpha of `color`,
 * just as outlines and shadows do.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/draw/Brush.h"

namespace driftline {

CornerColors Graphic::FaceColors() const {
    if (gradient == Color{0, 0, 0, 0}) return Uniform(color);
    const Color end = EffectColors(gradient)[0];
    return horizontalGradient ? CornerColors{color, color, end, end} : CornerColors{end, color, color, end};
}

CornerColors Graphic::EffectColors(Color effect) const {
    effect.a *= color.a;
    return Uniform(effect);
}

}  // namespace driftline

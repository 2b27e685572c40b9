#pragma once

namespace driftline {

class Graphic;
class SpriteRenderer;

/// Opacities are clamped to 0..1; red, green and blue stay as they are.
namespace GraphicOpacityExtension {

float GetOpacity(const Graphic& graphic);
void SetOpacity(Graphic& graphic, float opacity);
void SetOpacity(SpriteRenderer& sprite, float opacity);
/// Sets every graphic on its object and its active descendants.
void SetAllChildsOpacity(Graphic& graphic, float opacity);

}  // namespace GraphicOpacityExtension

}  // namespace driftline

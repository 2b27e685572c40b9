#pragma once

#include "engine/canvas/draw/Painter.h"

namespace driftline {

class RectTransform;

/// Paints a rectangle that stands at `placement`, and all that is active in it.
void PaintTree(Painter& painter, const RectTransform& rectangle, Painter::Placement placement);

}  // namespace driftline

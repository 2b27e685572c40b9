#pragma once

#include "engine/canvas/layout/LayoutSize.h"

namespace driftline {

class RectTransform;

/// What the components of a rectangle ask for together. A LayoutElement overrules the others.
LayoutSize MeasureLayout(RectTransform& rectangle, Axis axis);

/// Brings the layouts in and below `rectangle` up to date now, rather than at the end of the frame.
/// Returns how many had changed.
int RebuildLayout(RectTransform& rectangle);

}  // namespace driftline

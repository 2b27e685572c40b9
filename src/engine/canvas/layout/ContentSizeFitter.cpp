/*
 * Sets its rectangle, on each axis that is switched on, to the preferred size that MeasureLayout
 * reports, with zero as the floor.
 */
#include "engine/canvas/layout/ContentSizeFitter.h"

#include <algorithm>

#include "engine/canvas/layout/Layout.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(ContentSizeFitter)

void ContentSizeFitter::Fit(Axis axis) {
    if (!(axis == kHorizontal ? fitWidth : fitHeight)) return;
    Rectangle().SetSize(axis, std::max(MeasureLayout(Rectangle(), axis).preferred, 0.0f));
}

}  // namespace driftline

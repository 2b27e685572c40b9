#pragma once

#include "engine/canvas/Alignment.h"

namespace driftline {

class DataReader;

/// Distances in from the four edges. In JSON: 16, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float Start(Axis axis) const { return axis == kHorizontal ? left : top; }
    float Total(Axis axis) const { return axis == kHorizontal ? left + right : top + bottom; }
};

void ReadValue(const DataReader& data, Insets& insets);

}  // namespace driftline

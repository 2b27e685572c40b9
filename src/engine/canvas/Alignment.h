#pragma once

#include "engine/core/Reflect.h"
#include "engine/math/Vector.h"

namespace driftline {

/// Indexes a Vector2.
enum Axis { kHorizontal, kVertical };

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
REFLECT_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// (0, 0) at the top left, (1, 1) at the bottom right.
inline Vector2 AlignmentFraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, index / 3) / 2.0f;
}

}  // namespace driftline

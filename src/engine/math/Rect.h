#pragma once

#include "engine/math/Vector.h"

namespace driftline {

/// An axis-aligned rectangle from its lowest corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }
    /// The lower edges are inside, the upper ones are not.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace driftline

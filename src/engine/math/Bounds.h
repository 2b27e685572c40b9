#pragma once

#include <glm/common.hpp>

#include "engine/math/Matrix.h"

namespace driftline {

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
};

}  // namespace driftline

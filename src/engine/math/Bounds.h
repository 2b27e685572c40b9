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
    void Encapsulate(Vector3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }

    /// The smallest axis-aligned box around this one once transformed.
    Bounds Transformed(const Matrix4& m) const {
        return {TransformPoint(m, center),
                glm::abs(Vector3(m[0])) * size.x + glm::abs(Vector3(m[1])) * size.y + glm::abs(Vector3(m[2])) * size.z};
    }
};

}  // namespace driftline

#pragma once

#include <array>

#include "engine/math/Vector.h"

namespace driftline {

/// One cubic Bezier segment: a view of four consecutive control points.
struct CubicSegment {
    const Vector3* p;

    Vector3 Position(float t) const {
        const float s = 1 - t;
        return s * s * s * p[0] + 3 * s * s * t * p[1] + 3 * s * t * t * p[2] + t * t * t * p[3];
    }

    Vector3 FirstDerivative(float t) const {
        const float s = 1 - t;
        return 3 * s * s * (p[1] - p[0]) + 6 * s * t * (p[2] - p[1]) + 3 * t * t * (p[3] - p[2]);
    }

    Vector3 SecondDerivative(float t) const {
        return 6 * (1 - t) * (p[2] - 2.0f * p[1] + p[0]) + 6 * t * (p[3] - 2.0f * p[2] + p[1]);
    }
};

/// The polynomial of four Bezier control values, highest power first.
template <typename T>
std::array<T, 4> PowerBasis(const std::array<T, 4>& v) {
    return {-v[0] + 3 * v[1] - 3 * v[2] + v[3], 3 * v[0] - 6 * v[1] + 3 * v[2], -3 * v[0] + 3 * v[1], v[0]};
}

}  // namespace driftline

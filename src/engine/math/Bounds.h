#pragma once

#include <glm/common.hpp>

#include <ranges>

#include "engine/math/Matrix.h"

namespace driftline {

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }
    /// The least box that holds every point; of none, an empty box at the origin.
    template <std::ranges::input_range Points>
    static Bounds Around(Points&& points) {
        auto point = std::ranges::begin(points);
        const auto end = std::ranges::end(points);
        if (point == end) return FromMinMax(Vector3(0), Vector3(0));
        Vector3 low = *point, high = low;
        for (++point; point != end; ++point) {
            low = glm::min(low, *point);
            high = glm::max(high, *point);
        }
        return FromMinMax(low, high);
    }

    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
};

}  // namespace driftline

/*
 * A ray whose constructor normalizes its direction, so that GetPoint's distance is in the origin's
 * own units.
 */
#pragma once

#include "engine/math/Vector.h"

namespace driftline {

struct Ray {
    Vector3 origin;
    Vector3 direction;  ///< Of unit length.

    Ray() = default;
    // A `toward` shorter than 1e-5 leaves the direction zero.
    Ray(Vector3 from, Vector3 toward) : origin(from), direction(Normalized(toward)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace driftline

#pragma once

#include <boost/container/small_vector.hpp>

#include "engine/math/Vector.h"

namespace driftline {

/// Where a line crosses a curve in the x/y plane.
struct Intersection2d {
    float tRay = 0;    ///< Signed distance along a unit direction; negative behind the origin.
    float tCurve = 0;  ///< 0..1 over the whole curve.
    Vector2 position{0};
    Vector2 normal{0};  ///< The tangent turned a quarter to the left.
};

/// A list of hits. It allocates only beyond more crossings than any wave has.
struct Intersections2d : boost::container::small_vector<Intersection2d, 8> {
    void SortByRayDistance();
    void RemoveBehindOrigin();
};

}  // namespace driftline

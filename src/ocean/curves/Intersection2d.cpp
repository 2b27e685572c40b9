/*
 * Orders and filters hits by their signed ray distance.
 */
#include "ocean/curves/Intersection2d.h"

#include <algorithm>

namespace driftline {

void Intersections2d::SortByRayDistance() {
    std::sort(begin(), end(), [](const Intersection2d& a, const Intersection2d& b) { return a.tRay < b.tRay; });
}

void Intersections2d::RemoveBehindOrigin() {
    // A hit exactly at the origin stays, and the remaining hits keep their order.
    erase(std::remove_if(begin(), end(), [](const Intersection2d& hit) { return hit.tRay < 0; }), end());
}

}  // namespace driftline

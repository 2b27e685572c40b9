/*
 * Derives unit tangents, normals and a bounding box from what the concrete curve supplies.
 */
#include "ocean/curves/Curve.h"

#include <limits>

namespace driftline {

Vector3 Curve::Direction(float t) const {
    return Normalized(FirstDerivative(t));
}

Vector3 Curve::Normal(float t) const {
    const Vector3 tangent = FirstDerivative(t);
    // A curve running towards +x has its normal pointing up: (1, 0) becomes (0, 1).
    return Normalized(Vector3(-tangent.y, tangent.x, 0));
}

Bounds Curve::GetBounds() const {
    Vector2 low(std::numeric_limits<float>::max());
    // Starting from reversed extremes lets the first point set both corners.
    Vector2 high = -low;
    for (int i = 0; i < NPoints(); ++i) {
        low = glm::min(low, Vector2(GetPoint(i)));
        high = glm::max(high, Vector2(GetPoint(i)));
    }
    return {Vector3((low + high) / 2.0f, 0), Vector3(high - low, 0)};
}

}  // namespace driftline

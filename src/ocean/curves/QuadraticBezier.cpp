/*
 * Evaluates a quadratic Bezier curve from its first three points, which must exist.
 */
#include "ocean/curves/QuadraticBezier.h"

#include "engine/assets/RegisterAsset.h"

namespace driftline {

REGISTER_ASSET(QuadraticBezier)

Vector3 QuadraticBezier::Position(float t) const {
    const float s = 1 - t;
    // Blends the points pairwise, then blends the two results, as in De Casteljau's scheme.
    return s * (s * p[0] + t * p[1]) + t * (s * p[1] + t * p[2]);
}

Vector3 QuadraticBezier::FirstDerivative(float t) const {
    return 2 * (1 - t) * (p[1] - p[0]) + 2 * t * (p[2] - p[1]);
}

Vector3 QuadraticBezier::SecondDerivative(float) const {
    return 2.0f * (p[2] - 2.0f * p[1] + p[0]);
}

}  // namespace driftline

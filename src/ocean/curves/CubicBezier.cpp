/*
 * Evaluates a single cubic segment over the first four points, which must exist; CubicSegment does
 * the arithmetic and further points have no effect here.
 */
#include "ocean/curves/CubicBezier.h"

#include "engine/assets/RegisterAsset.h"
#include "ocean/curves/CubicSegment.h"

namespace driftline {

REGISTER_ASSET(CubicBezier)

Vector3 CubicBezier::Position(float t) const {
    return CubicSegment{p.data()}.Position(t);
}

Vector3 CubicBezier::FirstDerivative(float t) const {
    return CubicSegment{p.data()}.FirstDerivative(t);
}

Vector3 CubicBezier::SecondDerivative(float t) const {
    return CubicSegment{p.data()}.SecondDerivative(t);
}

}  // namespace driftline

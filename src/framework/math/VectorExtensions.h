/*
 * Inline shorthands for taking vectors apart, padding them and converting rectangles. In the short
 * names the letters are the components in order, and a 0 marks one that is cleared.
 */
#pragma once

#include <glm/common.hpp>

#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "framework/math/QKMath.h"

namespace driftline::VectorExtensions {

using driftline::Distance;
/// From the ray's whole line.
inline float Distance(Vector3 vec, const Ray& ray) {
    // The cross product's length is the perpendicular distance only if the direction has unit
    // length. For a ray from the origin along +x, (-3, 4, 0) gives 4, though it lies behind the
    // start.
    return Length(Cross(ray.direction, vec - ray.origin));
}

inline Vector3 RemoveX(Vector3 vec) {
    return {0, vec.y, vec.z};
}
inline Vector3 RemoveY(Vector3 vec) {
    return {vec.x, 0, vec.z};
}
inline Vector3 RemoveZ(Vector3 vec) {
    return {vec.x, vec.y, 0};
}
inline Vector2 xy(Vector3 vec) {
    return {vec.x, vec.y};
}
inline Vector2 xz(Vector3 vec) {
    // The source's z becomes the result's y.
    return {vec.x, vec.z};
}
inline Vector3 xy0(Vector3 vec) {
    return RemoveZ(vec);
}
inline Vector3 x0z(Vector3 vec) {
    return RemoveY(vec);
}
inline Vector3 xyz(Vector2 vec, float z) {
    return {vec, z};
}
inline Vector4 xyzw(Vector3 vec, float w) {
    return {vec, w};
}

inline Vector3 Offset(Vector3 p, float x, float y, float z) {
    return p + Vector3(x, y, z);
}
inline Vector4 OffsetY(Vector4 p, float v) {
    // x, z and w keep their values.
    return p + Vector4(0, v, 0, 0);
}
/// (xMin, yMin, xMax, yMax)
inline Vector4 ToVector4(const Rect& r) {
    return {r.Min(), r.Max()};
}
inline Vector4 NormalizeAndToVector4(const Rect& r, float width, float height) {
    // Neither size may be 0. An x range of 50 to 100 in a width of 200 becomes 0.25 to 0.5.
    return ToVector4(r) / Vector4(width, height, width, height);
}
/// Counter-clockwise.
inline Vector2 Rotate(Vector2 v, float degrees) {
    return QKMath::RotateVector2(v, degrees);
}
template <glm::length_t N>
VectorN<N> Clamp01(VectorN<N> v) {
    // Limits each component separately, so a vector's direction can change.
    return glm::clamp(v, 0.0f, 1.0f);
}

}  // namespace driftline::VectorExtensions

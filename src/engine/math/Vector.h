#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Scalar.h"

namespace driftline {

// Left-handed: +x right, +y up, +z forward. All start as zero. Angles are in degrees.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

template <glm::length_t N>
using VectorN = glm::vec<N, float>;

// The helpers below are declared inline, as at -O2 the compiler would otherwise keep the longer ones as calls inside
// the per-vertex loops.
template <glm::length_t N>
float Dot(VectorN<N> a, VectorN<N> b) {
    return glm::dot(a, b);
}
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}
template <glm::length_t N>
float LengthSquared(VectorN<N> v) {
    return Dot(v, v);
}
template <glm::length_t N>
inline float Length(VectorN<N> v) {
    return std::sqrt(Dot(v, v));
}
template <glm::length_t N>
inline float Distance(VectorN<N> a, VectorN<N> b) {
    return Length(b - a);
}
/// Zero for a vector shorter than 1e-5.
template <glm::length_t N>
inline VectorN<N> Normalized(VectorN<N> v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : VectorN<N>(0);
}
template <glm::length_t N>
inline VectorN<N> LerpUnclamped(VectorN<N> a, VectorN<N> b, float t) {
    return a + (b - a) * t;
}
template <glm::length_t N>
inline VectorN<N> Lerp(VectorN<N> a, VectorN<N> b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
template <glm::length_t N>
inline VectorN<N> MoveTowards(VectorN<N> current, VectorN<N> target, float maxDelta) {
    const float distance = Distance(current, target);
    return distance <= maxDelta || distance == 0 ? target : current + (target - current) / distance * maxDelta;
}
template <glm::length_t N>
inline VectorN<N> ClampLength(VectorN<N> v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}
/// In [0, 180]; 0 when either vector is zero.
template <glm::length_t N>
float Angle(VectorN<N> a, VectorN<N> b) {
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * kRadToDeg;
}
/// Positive when turning about `axis` by a positive angle takes `from` toward `to`.
inline float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}
/// Positive counter-clockwise.
inline float SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}
inline Vector3 Project(Vector3 v, Vector3 direction) {
    const Vector3 unit = Normalized(direction);
    return unit * Dot(v, unit);
}
inline Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    return v - Project(v, normal);
}

}  // namespace driftline

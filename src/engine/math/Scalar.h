#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace driftline {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kFloatMax = std::numeric_limits<float>::max();

/// Unlike std::clamp, defined for any bounds: the lower one is tested first. NaN passes through.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Where `value` lies from a to b, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
/// Goes from a to b as t goes from 0 to 1, easing in and out.
constexpr float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}
/// 1 for zero too.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}
inline float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}
/// Wraps into [0, length].
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}
/// The shortest turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

/// Toward zero; NaN and what an int can't hold give the lowest int rather than undefined behaviour.
inline int TruncateToInt(float value) {
    return std::abs(value) < 2147483648.0f ? static_cast<int>(value) : std::numeric_limits<int>::min();
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

}  // namespace driftline

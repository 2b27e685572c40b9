/*
 * Colours are blended componentwise by way of Vector4, alpha included. Nothing in the arithmetic
 * clamps, so results can leave the 0 to 1 range.
 */
#pragma once

#include "engine/math/Vector.h"

namespace driftline {

/// Straight (not premultiplied) RGBA, nominally 0 to 1. Starts as clear black.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    // Three components give an opaque colour, which is why kBlack differs from kClear.
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
    constexpr explicit Color(Vector4 v) : Color(v.x, v.y, v.z, v.w) {}

    constexpr Vector4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;

    friend Color operator+(Color x, Color y) { return Color(x.ToVector() + y.ToVector()); }
    friend Color operator-(Color x, Color y) { return Color(x.ToVector() - y.ToVector()); }
    friend Color operator*(Color x, Color y) { return Color(x.ToVector() * y.ToVector()); }
    // Alpha is scaled too: kWhite * 0.5f is a half-transparent grey, not kGray.
    friend Color operator*(Color x, float factor) { return Color(x.ToVector() * factor); }
};

inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Color kYellow{1, 1, 0};
inline constexpr Color kCyan{0, 1, 1};
inline constexpr Color kMagenta{1, 0, 1};

// Goes past the ends for t outside 0 to 1: from kBlack to kWhite, t = 2 gives 2 in r, g and b,
// with alpha still 1.
inline Color LerpUnclamped(Color a, Color b, float t) {
    return a + (b - a) * t;
}
inline Color Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

}  // namespace driftline

/*
 * Stateless scalar helpers, each computed directly from its arguments.
 */
#pragma once

#include <cmath>

namespace driftline::MathHelpers {

/// In (-1, 1).
inline float Sigmoid(float x) {
    // Equals tanh(x): 0 gives 0.
    return 2 / (1 + std::exp(-2 * x)) - 1;
}
inline float Sigmoid01(float x) {
    return 1 / (1 + std::exp(-x));
}
inline float Frac(float f) {
    // Floor goes towards minus infinity, so -0.25 gives 0.75.
    return f - std::floor(f);
}
inline float Sign0(float f) {
    return static_cast<float>((f > 0) - (f < 0));
}
/// Rounds down, not to the nearest.
inline float RoundToDecimals(float f, int n) {
    // Negatives move away from zero: -1.25 to one decimal gives -1.3.
    const float scale = std::pow(10.0f, static_cast<float>(n));
    return std::floor(f * scale) / scale;
}

}  // namespace driftline::MathHelpers

#include "ocean/curves/CubicRoots.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace driftline {
namespace {

// Cardano's formula divides by the leading coefficient; below this share of the others, dropping it is more exact.
constexpr double kNegligibleShare = 1e-5;
constexpr double kTurn = 2 * std::numbers::pi;

RealRoots SolveQuadratic(double a, double b, double c) {
    if (a == 0) return b == 0 ? RealRoots{} : RealRoots{{-c / b}, 1};
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return {};
    // This form never subtracts two nearly equal numbers, however small `a` is.
    const double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
    return q == 0 ? RealRoots{{0, 0}, 2} : RealRoots{{q / a, c / q}, 2};
}

/// t^3 + a t^2 + b t + c = 0.
RealRoots SolveByCardano(double a, double b, double c) {
    const double q = (3 * b - a * a) / 9;
    const double r = (9 * a * b - 27 * c - 2 * a * a * a) / 54;
    const double discriminant = q * q * q + r * r;
    const double shift = -a / 3;
    if (discriminant >= 0) {
        const double s = std::cbrt(r + std::sqrt(discriminant));
        const double t = std::cbrt(r - std::sqrt(discriminant));
        const double doubleRoot = shift - (s + t) / 2;
        return {{shift + s + t, doubleRoot, doubleRoot}, s == t ? 3 : 1};
    }
    const double angle = std::acos(std::clamp(r / std::sqrt(-q * q * q), -1.0, 1.0));
    const auto root = [&](int k) { return 2 * std::sqrt(-q) * std::cos((angle + k * kTurn) / 3) + shift; };
    return {{root(0), root(1), root(2)}, 3};
}

}  // namespace

RealRoots SolveCubic(const std::array<double, 4>& coefficients) {
    const auto [a, b, c, d] = coefficients;
    if (std::abs(a) <= kNegligibleShare * std::max(std::abs(b), std::abs(c))) return SolveQuadratic(b, c, d);
    return SolveByCardano(b / a, c / a, d / a);
}

}  // namespace driftline

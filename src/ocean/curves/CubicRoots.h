#pragma once

#include <array>

namespace driftline {

/// Up to three real roots; a double root appears twice.
struct RealRoots {
    std::array<double, 3> values{};
    int count = 0;

    const double* begin() const { return values.data(); }
    const double* end() const { return values.data() + count; }
};

/// Solves a polynomial of at most third degree (highest power first) in closed form. Leading coefficients too small to
/// matter between 0 and 1 are dropped, and with them the far-away roots that they cause.
RealRoots SolveCubic(const std::array<double, 4>& coefficients);

}  // namespace driftline

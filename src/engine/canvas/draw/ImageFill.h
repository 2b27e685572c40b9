#pragma once

#include <array>

#include "engine/canvas/draw/Polygon.h"
#include "engine/core/Reflect.h"

namespace driftline {

/// Which way a partly filled image grows. The radial ones start at twelve o'clock.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };
REFLECT_ENUM(FillMethod, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise)

/// The share `amount` of the image that occupies `box`.
struct ImageFill {
    FillMethod method = FillMethod::LeftToRight;
    float amount = 1;
    Rect box{};

    /// What shows of `piece`, as two convex parts; either may be empty.
    std::array<Polygon, 2> Apply(const Polygon& piece) const;
};

}  // namespace driftline

#pragma once

#include <span>
#include <vector>

#include "ocean/WaveAnimation.h"

namespace driftline {

/// A shape's hundreds of keyframed curves merged into one table of polynomials, so that a cross-section costs one
/// search and one pass over adjacent memory. Every surface query needs one.
class SectionTable {
public:
    explicit SectionTable(std::span<const WaveAnimation::WaveElement> points);

    /// Overwrites the points and colours of `section`, which has as many as the table.
    void Evaluate(float seconds, WaveBezier& section) const;
    /// Overwrites the points alone, and reads half the memory.
    void EvaluateOutline(float seconds, WaveBezier& section) const;

private:
    /// A control point's two values as cubics in the fraction of an interval, highest power first.
    struct Cubics {
        Vector4 position[4];
        Vector4 color[4];
    };

    /// The cubics of the interval that holds `seconds`, and the fraction of it that has passed.
    std::pair<const Cubics*, float> Interval(float seconds) const;

    std::size_t pointCount_;
    std::vector<float> times_;    ///< Of every key of any curve, ascending; at least two.
    std::vector<Cubics> cubics_;  ///< By interval, then by point.
};

}  // namespace driftline

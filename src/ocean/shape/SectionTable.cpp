/*
 * Turns keyframed curves into cubics once, in the constructor, so later edits to the curves do not
 * reach an existing table. The key times of all curves are merged into one list of intervals, and
 * each interval stores a position cubic and a colour cubic per point. Evaluation finds the
 * interval, converts the seconds to a fraction and runs the polynomials over one contiguous block.
 * Results are written by index, so the section must already have its points.
 */
#include "ocean/shape/SectionTable.h"

#include <algorithm>

#include "ocean/curves/WaveBezier.h"

namespace driftline {
namespace {

using Element = WaveAnimation::WaveElement;

std::vector<float> KeyTimes(std::span<const Element> points) {
    // Starting with 0 and 1 guarantees an interval even when no curve has keys.
    std::vector<float> times{0, 1};
    for (const Element& point : points) {
        for (const KeyframeCurve* curve : {&point.x, &point.y, &point.z, &point.r, &point.g, &point.b, &point.a}) {
            for (const Keyframe& key : curve->Keys()) times.push_back(key.time);
        }
    }
    std::ranges::sort(times);
    // Repeated times would make intervals of zero length, by which Interval would divide. Keys at
    // 0, 0.4, 0.4 and 2 give 0, 0.4, 1 and 2.
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

/// Between two neighbouring keys every curve is one cubic, so four samples give it exactly.
void FitCubic(Vector4 (&cubic)[4], float from, float to, const auto& sample) {
    // With the start value taken off, the samples at one third, two thirds and the end fix the
    // three remaining coefficients. A straight rise from 0 to 3 gives a = 1, b = 2 and c = 3,
    // hence 0, 0 and 3: a purely linear term.
    const Vector4 start = sample(from);
    const Vector4 a = sample(from + (to - from) / 3) - start;
    const Vector4 b = sample(to - (to - from) / 3) - start;
    const Vector4 c = sample(to) - start;
    cubic[0] = 13.5f * (a - b) + 4.5f * c;
    cubic[1] = -22.5f * a + 18.0f * b - 4.5f * c;
    cubic[2] = 9.0f * a - 4.5f * b + c;
    cubic[3] = start;
}

Vector4 ValueOf(const Vector4 (&cubic)[4], float s) {
    return ((cubic[0] * s + cubic[1]) * s + cubic[2]) * s + cubic[3];
}

}  // namespace

SectionTable::SectionTable(std::span<const Element> points) : pointCount_(points.size()), times_(KeyTimes(points)) {
    // Intervals outside and points inside: this order keeps one interval's cubics adjacent, which
    // Interval relies on when it returns a pointer to the first of them.
    for (std::size_t i = 0; i + 1 < times_.size(); ++i) {
        for (const Element& point : points) {
            Cubics& cubics = cubics_.emplace_back();
            FitCubic(cubics.position, times_[i], times_[i + 1], [&](float s) { return Vector4(point.Position(s), 0); });
            FitCubic(cubics.color, times_[i], times_[i + 1], [&](float s) {
                return Vector4(point.r.Evaluate(s), point.g.Evaluate(s), point.b.Evaluate(s), point.a.Evaluate(s));
            });
        }
    }
}

std::pair<const SectionTable::Cubics*, float> SectionTable::Interval(float seconds) const {
    // The first and last times are left out of the search, so the interval found always has an
    // end. With times 0, 0.4, 1 and 2, 0.4 starts the second interval and 1.5 lies halfway through
    // the third.
    const auto from = std::upper_bound(times_.begin() + 1, times_.end() - 1, seconds) - 1;
    // Clamping holds the first or last value for times outside the table instead of extending the
    // cubic.
    const float fraction = Clamp01((seconds - from[0]) / (from[1] - from[0]));
    return {cubics_.data() + (from - times_.begin()) * pointCount_, fraction};
}

void SectionTable::Evaluate(float seconds, WaveBezier& section) const {
    const auto [cubics, fraction] = Interval(seconds);
    for (std::size_t i = 0; i < pointCount_; ++i) {
        const Vector4 color = ValueOf(cubics[i].color, fraction);
        section.p[i] = Vector3(ValueOf(cubics[i].position, fraction));
        section.color[i] = {color.x, color.y, color.z, color.w};
    }
}

void SectionTable::EvaluateOutline(float seconds, WaveBezier& section) const {
    const auto [cubics, fraction] = Interval(seconds);
    for (std::size_t i = 0; i < pointCount_; ++i) section.p[i] = Vector3(ValueOf(cubics[i].position, fraction));
}

}  // namespace driftline

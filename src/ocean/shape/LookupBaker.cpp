/*
 * Samples the cross-section at evenly spaced wave times and stores one column of texels for each.
 * A column starts as an outline of points, from which the running length is summed; each row then
 * combines its point with the resting outline, the length at the lip and the opposite side of the
 * water. The lip's row splits the outline into back and front. The resolution must be at least 2,
 * because the sample spacing divides by one less.
 */
#include "ocean/shape/LookupBaker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ocean/WaveAnimation.h"
#include "ocean/curves/WaveBezier.h"
#include "ocean/shape/GridFraction.h"

namespace driftline {
namespace {

// Thickness only tints the water, so it is measured to every third sample of the far side.
constexpr std::size_t kThicknessStride = 3;

std::vector<Vector2> Outline(const WaveBezier& section, int count) {
    std::vector<Vector2> outline(count);
    // Only x and y are kept, so movement, length and thickness are all measured in the plane of
    // the section.
    for (int i = 0; i < count; ++i) outline[i] = Vector2(section.Position(GridFraction(i, count)));
    return outline;
}

// A running sum that starts at 0: the points (0, 0), (3, 4) and (3, 5) give 0, 5 and 6.
std::vector<float> DistancesAlong(const std::vector<Vector2>& outline) {
    std::vector<float> distances(outline.size());
    for (std::size_t i = 1; i < outline.size(); ++i) {
        distances[i] = distances[i - 1] + glm::distance(outline[i - 1], outline[i]);
    }
    return distances;
}

float DistanceTo(Vector2 point, std::span<const Vector2> side) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < side.size(); i += kThicknessStride) {
        // Squared distances are enough for finding the nearest sample, so the root is taken once
        // at the end.
        nearest = std::min(nearest, glm::dot(side[i] - point, side[i] - point));
    }
    return std::sqrt(nearest);
}

AssetRef<ScriptableColorArray> NewArray(int side) {
    auto array = std::make_shared<ScriptableColorArray>();
    array->colorArray.resize(static_cast<std::size_t>(side) * side);
    return array;
}

}  // namespace

void BakeLookups(WaveAnimation& shape) {
    const int side = shape.lookupMapResolution;
    // The lip seldom falls exactly on a sample, so the nearest row stands for it: with 256 rows,
    // 106.25 becomes 106.
    const auto lip = static_cast<int>(std::lround(kLipParameter * static_cast<float>(side - 1)));
    shape.displacementArray = NewArray(side);
    shape.normalArray = NewArray(side);
    shape.toCrestArray = NewArray(side);

    const std::vector<Vector2> rest = Outline(shape.GetCurve(0), side);
    for (int column = 0; column < side; ++column) {
        const WaveBezier& section = shape.GetCurve(GridFraction(column, side));
        const std::vector<Vector2> outline = Outline(section, side);
        const std::vector<float> along = DistancesAlong(outline);
        // Both spans include the lip's row, so neither is ever empty. With 256 rows the back has
        // 107 samples and the front 150.
        const std::span back = std::span(outline).first(lip + 1);
        const std::span front = std::span(outline).subspan(lip);
        for (int row = 0; row < side; ++row) {
            const int texel = column + side * row;
            const Vector2 moved = outline[row] - rest[row];
            const Vector3 normal = section.Normal(GridFraction(row, side));
            // Each point is measured against the other side of the lip; against its own side the
            // nearest sample could be the point itself or its neighbour.
            const float thickness = DistanceTo(outline[row], row < lip ? front : back);
            shape.displacementArray->colorArray[texel] = {moved.x, moved.y, 0, 1};
            shape.normalArray->colorArray[texel] = {normal.x, normal.y, 0, 1};
            // Subtracting the length at the lip makes the distance signed: 4 at the lip and 7 at
            // this row give 3, and rows before the lip are negative.
            shape.toCrestArray->colorArray[texel] = {along[row] - along[lip], thickness, 0, 1};
        }
    }
}

}  // namespace driftline

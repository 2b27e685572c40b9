#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace driftline {

/// An anti-aliased glyph as the rasteriser leaves it: a byte of coverage per pixel, rows from the top.
struct Coverage {
    int width = 0;
    int height = 0;
    int pitch = 0;  ///< Bytes from one row to the next.
    std::span<const std::uint8_t> bytes;
};

/// The signed distance to the outline of every pixel of `coverage` widened by `spread` on each side, rows from the
/// bottom: 128 on the outline, 255 `spread` pixels inside, 0 as far outside. Pixels on the outline estimate its place
/// from their coverage and the slope of the coverage around them; every other pixel takes the nearest such estimate.
std::vector<std::uint8_t> SignedDistances(const Coverage& coverage, int spread);

}  // namespace driftline

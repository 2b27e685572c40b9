#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace driftline {

/// Pixels in memory: four bytes each, row 0 at the bottom. The operations throw std::runtime_error.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// Reads a PNG or a JPEG.
    static Picture Decode(std::span<const std::uint8_t> bytes);
    /// Rows `y` to `y + rows - 1` of a picture, counted from its bottom, bottom row first, four bytes a pixel.
    using Band = std::function<void(int y, int rows, std::span<const std::uint8_t> rgba)>;
    /// Reads a PNG a band of `bandRows` rows at a time, from its top down, with the pixels that Decode gives, so that
    /// the whole picture is never held. False when it can't: other files, interlaced ones, and damaged ones, of
    /// which some bands may have been given already.
    static bool DecodeBands(std::span<const std::uint8_t> bytes, int bandRows, const Band& take);
    /// Whether DecodeBands reads a file of this kind: a PNG that is not interlaced. Damage shows only when read.
    static bool HasBands(std::span<const std::uint8_t> bytes);
    /// The size of a PNG or a JPEG, without its pixels.
    static Picture Measure(std::span<const std::uint8_t> bytes);
    /// Draws an SVG `width` pixels wide; 0 gives its own size.
    static Picture Rasterise(std::span<const std::uint8_t> svg, int width);

    void SavePng(const std::string& path) const;
};

}  // namespace driftline

#pragma once

#include <cstdint>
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
    /// The size of a PNG or a JPEG, without its pixels.
    static Picture Measure(std::span<const std::uint8_t> bytes);
    /// Draws an SVG `width` pixels wide; 0 gives its own size.
    static Picture Rasterise(std::span<const std::uint8_t> svg, int width);

    void SavePng(const std::string& path) const;
};

}  // namespace driftline

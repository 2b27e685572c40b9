#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace driftline {

/// Makes the smaller levels of a picture of four bytes a pixel on the processor, each texel the average of the
/// 2 x 2 below it. The first smaller level is summed from the picture's rows as they come, a band at a time, so the
/// picture itself need never be held whole. A side of odd length leaves its last row or column out.
class MipChain {
public:
    MipChain(int width, int height);

    /// Rows `y` to `y + rows - 1` of the picture, in any order, each once.
    void Take(int y, int rows, std::span<const std::uint8_t> rgba);

    using Level = std::function<void(int level, int width, int height, std::span<const std::uint8_t> rgba)>;
    /// Gives each level from 1 down to 1 x 1, once every row has been taken.
    void ForEachLevel(const Level& take) const;

    /// The levels below the picture, counting down to 1 x 1 along its longer side.
    static int LevelsBelow(int width, int height);

private:
    int width_;
    int height_;
    int halfWidth_;
    int halfHeight_;
    std::vector<std::uint16_t> sums_;  ///< Of the first smaller level: four pixels' channels summed.
};

}  // namespace driftline

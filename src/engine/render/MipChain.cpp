/*
 * Makes the smaller levels of a picture that arrives in bands of rows, without ever holding the
 * whole of it. Take adds the texels to the sums of the first level down, and ForEachLevel turns
 * these into bytes and halves each level to get the next. Every row must be taken exactly once
 * before the levels are asked for.
 */
#include "engine/render/MipChain.h"

#include <algorithm>

namespace driftline {
namespace {

constexpr int kChannels = 4;

/// The next level down of `rgba`, a picture of width x height.
std::vector<std::uint8_t> Halved(std::span<const std::uint8_t> rgba, int width, int height) {
    // An odd side rounds down, so its last column or row is left out: 5 texels become 2.
    const int halfWidth = std::max(width / 2, 1);
    const int halfHeight = std::max(height / 2, 1);
    // A side of one texel is averaged with itself.
    const int stepX = width > 1 ? kChannels : 0;
    const std::size_t stepY = height > 1 ? std::size_t(width) * kChannels : 0;
    std::vector<std::uint8_t> half(std::size_t(halfWidth) * halfHeight * kChannels);
    std::uint8_t* out = half.data();
    for (int y = 0; y < halfHeight; ++y) {
        const std::uint8_t* row = &rgba[std::size_t(y) * 2 * width * kChannels];
        for (int x = 0; x < halfWidth; ++x) {
            const std::uint8_t* texel = row + std::size_t(x) * 2 * kChannels;
            for (int c = 0; c < kChannels; ++c) {
                // The 2 added before dividing by 4 rounds to the nearest: a sum of 9 gives 2 and a
                // sum of 10 gives 3.
                const int sum = texel[c] + texel[c + stepX] + texel[c + stepY] + texel[c + stepX + stepY];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

// The sums start at zero and fit in 16 bits, as four texels come to 4 * 255 = 1020 at most.
MipChain::MipChain(int width, int height)
    : width_(width),
      height_(height),
      halfWidth_(std::max(width / 2, 1)),
      halfHeight_(std::max(height / 2, 1)),
      sums_(std::size_t(halfWidth_) * halfHeight_ * kChannels) {}

void MipChain::Take(int y, int rows, std::span<const std::uint8_t> rgba) {
    // A side of one texel counts twice, so that every sum is of four.
    const int weight = (width_ > 1 ? 1 : 2) * (height_ > 1 ? 1 : 2);
    // Leaves out the odd last column: of 5 columns 4 are used, while a single column is kept.
    const int usedWidth = std::min(width_, halfWidth_ * 2);
    for (int row = 0; row < rows; ++row) {
        // Counted from the top of the picture, not of the band, so a band may start or end in the
        // middle of a pair of rows.
        const int half = (y + row) / 2;
        // The odd last row has no partner: of 5 rows, row 4 would go to half row 2, but there are
        // only 0 and 1.
        if (half >= halfHeight_) continue;
        const std::uint8_t* in = &rgba[std::size_t(row) * width_ * kChannels];
        std::uint16_t* sums = &sums_[std::size_t(half) * halfWidth_ * kChannels];
        for (int x = 0; x < usedWidth; ++x) {
            for (int c = 0; c < kChannels; ++c) sums[(x / 2) * kChannels + c] += in[x * kChannels + c] * weight;
        }
    }
}

void MipChain::ForEachLevel(const Level& take) const {
    // A picture of one texel has no level below it.
    if (width_ <= 1 && height_ <= 1) return;
    std::vector<std::uint8_t> level(sums_.size());
    std::ranges::transform(sums_, level.begin(), [](std::uint16_t sum) { return std::uint8_t((sum + 2) / 4); });
    int width = halfWidth_;
    int height = halfHeight_;
    for (int index = 1;; ++index) {
        // The buffer is replaced after the call, so `take` must not keep a view of it.
        take(index, width, height, level);
        if (width == 1 && height == 1) return;
        level = Halved(level, width, height);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
}

int MipChain::LevelsBelow(int width, int height) {
    int levels = 0;
    // Halves the longer side as ForEachLevel does, so the two agree: 8 goes to 4, 2, 1 and gives 3
    // levels, 5 goes to 2, 1 and gives 2.
    for (int side = std::max(width, height); side > 1; side /= 2) ++levels;
    return levels;
}

}  // namespace driftline

/*
 * Feeds small pictures to a mip chain, whole or in bands, and compares the reduced levels with
 * values worked out by hand or with each other. A chain takes rows first and is then read level by
 * level through one helper.
 */
#include <gtest/gtest.h>

#include <random>
#include <utility>

#include "engine/render/MipChain.h"

namespace driftline {
namespace {

struct Level {
    int width;
    int height;
    std::vector<std::uint8_t> rgba;

    bool operator==(const Level&) const = default;
};

std::vector<Level> LevelsOf(const MipChain& chain) {
    std::vector<Level> levels;
    chain.ForEachLevel([&](int index, int width, int height, std::span<const std::uint8_t> rgba) {
        // Levels are numbered from 1, because the full picture, level 0, is not handed out.
        EXPECT_EQ(index, static_cast<int>(levels.size()) + 1);
        levels.push_back({width, height, {rgba.begin(), rgba.end()}});
    });
    return levels;
}

std::vector<std::uint8_t> Noise(int width, int height) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4);
    for (std::uint8_t& channel : rgba) channel = static_cast<std::uint8_t>(random());
    return rgba;
}

TEST(MipChainTest, EachTexelIsTheRoundedAverageOfTheFourBelowIt) {
    // Two columns by two rows of red 0, 1, 2, 3 and then a third row that an odd side leaves out.
    const std::vector<std::uint8_t> picture{0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 99, 0, 0, 0, 99, 0, 0, 0};
    MipChain chain(2, 3);
    chain.Take(0, 3, picture);
    EXPECT_EQ(LevelsOf(chain), (std::vector<Level>{{1, 1, {2, 0, 0, 0}}}));  // 6 / 4 rounds to 2.
}

TEST(MipChainTest, BandsInAnyOrderGiveWhatThePictureWholeGives) {
    const int width = 6;
    const int height = 5;
    const std::vector<std::uint8_t> picture = Noise(width, height);
    MipChain whole(width, height);
    whole.Take(0, height, picture);
    MipChain banded(width, height);
    // The splits cut through pairs that are averaged together: rows 0 and 1 come in different
    // bands, and so do rows 2 and 3, with the lower-numbered row arriving second. The chain has to
    // hold half-finished sums between calls.
    for (const auto& [y, rows] : {std::pair{3, 2}, std::pair{0, 1}, std::pair{1, 2}}) {
        banded.Take(y, rows, std::span(picture).subspan(std::size_t(y) * width * 4, std::size_t(rows) * width * 4));
    }
    const std::vector<Level> levels = LevelsOf(whole);
    EXPECT_EQ(LevelsOf(banded), levels);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(std::pair(levels[0].width, levels[0].height), std::pair(3, 2));
    EXPECT_EQ(std::pair(levels[1].width, levels[1].height), std::pair(1, 1));
}

TEST(MipChainTest, ASideOfOneTexelIsAveragedWithItself) {
    // With one column, only rows are paired: 10 and 20 give 15, 30 and 40 give 35, and those two
    // give 25.
    MipChain column(1, 4);
    column.Take(0, 4, std::vector<std::uint8_t>{10, 0, 0, 255, 20, 0, 0, 255, 30, 0, 0, 255, 40, 0, 0, 255});
    EXPECT_EQ(LevelsOf(column), (std::vector<Level>{{1, 2, {15, 0, 0, 255, 35, 0, 0, 255}}, {1, 1, {25, 0, 0, 255}}}));
    MipChain texel(1, 1);
    texel.Take(0, 1, std::vector<std::uint8_t>{1, 2, 3, 4});
    EXPECT_TRUE(LevelsOf(texel).empty());
}

TEST(MipChainTest, CountsLevelsDownToOneTexelAlongTheLongerSide) {
    // The longer side is halved, rounding down, until it reaches 1. A side of 5 goes to 2 and then
    // 1, which is two levels.
    for (const auto& [width, height, below] : {std::tuple{1024, 512, 10}, {1, 1, 0}, {5, 3, 2}, {1, 16, 4}}) {
        EXPECT_EQ(MipChain::LevelsBelow(width, height), below) << width << " x " << height;
    }
}

}  // namespace
}  // namespace driftline

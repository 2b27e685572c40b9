/*
 * Checks distance fields against shapes whose outline is known: a disc with an exact formula, and
 * the letter H from a real font. A field stores 128 on the outline, more inside and less outside.
 * The disc's coverage picture goes through SignedDistances and every texel is compared with the
 * formula, while the glyph is sampled at chosen points of its ink box.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/canvas/text/DistanceTransform.h"
#include "engine/canvas/text/Font.h"

namespace driftline {
namespace {

// Both the margin added on each side, in pixels, and the distance at which values run out: 12
// outside gives 0, and 12 inside gives 256, clamped to 255.
constexpr int kSpread = 12;

/// A disc drawn as a rasteriser would, each pixel covered by the share of it inside, rows from the top.
struct Disc {
    static constexpr int kWidth = 40, kHeight = 30;
    // The disc spans 5.9 to 24.7 across and 2.2 to 21 down, wholly within the picture. It is off
    // centre both ways, so a mirrored field would not match.
    static constexpr float kCentreX = 15.3f, kCentreY = 11.6f, kRadius = 9.4f;  // From the top left corner.

    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kWidth * kHeight);

    Disc() {
        constexpr int kSamples = 16;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                int inside = 0;
                for (int sample = 0; sample < kSamples * kSamples; ++sample) {
                    // One index walks a 16 by 16 grid: the remainder is the column and the
                    // quotient the row, so sample 17 lies 1.5 sixteenths in from both edges.
                    const float sx = x + (sample % kSamples + 0.5f) / kSamples;
                    const float sy = y + (sample / kSamples + 0.5f) / kSamples;
                    inside += std::hypot(sx - kCentreX, sy - kCentreY) < kRadius;
                }
                bytes[y * kWidth + x] = static_cast<std::uint8_t>(255.0f * inside / (kSamples * kSamples) + 0.5f);
            }
        }
    }

    /// From the middle of a texel of the field, whose rows run from the bottom; positive inside.
    static float DistanceInside(int column, int row) {
        // Takes off the margin and turns the rows over. The field is 54 rows high, so row 0 lies
        // at y = 41.5, below the picture, and row 53 at -11.5, above it.
        const float x = column - kSpread + 0.5f, y = (kHeight + 2 * kSpread - 1 - row) - kSpread + 0.5f;
        return kRadius - std::hypot(x - kCentreX, y - kCentreY);
    }
};

TEST(DistanceFieldTest, TexelsHoldTheSignedDistanceToTheOutline) {
    const Disc disc;
    const std::vector<std::uint8_t> field = SignedDistances({Disc::kWidth, Disc::kHeight, Disc::kWidth, disc.bytes},
                                                            kSpread);
    const int width = Disc::kWidth + 2 * kSpread, height = Disc::kHeight + 2 * kSpread;
    ASSERT_EQ(field.size(), static_cast<size_t>(width * height));
    float worst = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const float expected = std::clamp(128 + Disc::DistanceInside(column, row) * 128 / kSpread, 0.0f, 255.0f);
            worst = std::max(worst, std::abs(field[row * width + column] - expected));
        }
    }
    // A pixel is worth about 10.7 levels, so the worst texel may be off by less than 0.4 of a
    // pixel.
    EXPECT_LT(worst, 4) << "in levels of 255; one pixel is " << 128 / kSpread;
}

TEST(DistanceFieldTest, AGlyphsFieldHasItsOutlineOnTheInk) {
    const AssetRef<Font> font = Assets::Load<Font>("fonts/text.otf");
    const Glyph& glyph = font->GetGlyph(U'H');
    const DistanceField field = font->RenderField(glyph);
    ASSERT_EQ(field.texels.size(), static_cast<size_t>(field.width * field.height));
    const auto at = [&](Vector2 ems) {
        // Texel centres lie at halves, so half a texel comes off before rounding to the nearest
        // index.
        const Vector2 texel = (ems - field.area.Min()) * float(DistanceField::kTexelsPerEm) - 0.5f;
        return field.texels[std::lround(texel.y) * field.width + std::lround(texel.x)];
    };
    const float middle = glyph.ink.y + glyph.ink.height / 2;
    const float step = 2.5f / DistanceField::kTexelsPerEm;  // Into the left stem, not across it.
    EXPECT_NEAR(at({glyph.ink.x, middle}), 128, 12);
    EXPECT_GT(at({glyph.ink.x + step, middle}), 144);
    EXPECT_LT(at({glyph.ink.x - step, middle}), 112);
    // The stem of an H runs the full height of the ink, so its two ends are on the outline too.
    // Stepping inwards keeps the sample away from the corner.
    EXPECT_NEAR(at({glyph.ink.x + step, glyph.ink.y + glyph.ink.height}), 128, 12);
    EXPECT_NEAR(at({glyph.ink.x + step, glyph.ink.y}), 128, 12);
    EXPECT_TRUE(font->RenderField(font->GetGlyph(U' ')).texels.empty());
}

}  // namespace
}  // namespace driftline

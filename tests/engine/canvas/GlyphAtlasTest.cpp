/*
 * Fills the glyph atlas with one character after another until it has grown and then begun again
 * from its corner. After each lookup the texels at the returned place are compared with a freshly
 * rendered field, so an entry that points at the wrong spot is caught at once. Only the entry just
 * found is checked, since earlier ones may no longer hold.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

class GlyphAtlasTest : public EngineTest {
protected:
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    AssetRef<Font> font = Assets::Load<Font>("fonts/text.otf");

    /// Finds the glyph and checks that its entry points at its field. Returns the field's corner, in texels.
    Vector2 FindAndCheck(char32_t code) {
        const Glyph& glyph = font->GetGlyph(code);
        // Comes before the texture's size is read, because finding a glyph can make the atlas
        // grow, and the entry's coordinates are fractions of the size it has afterwards.
        const GlyphAtlas::Entry entry = atlas.Find(glyph);
        const Texture& texture = atlas.GetTexture();
        const Vector2 corner = glm::round(entry.uv.Min() * Vector2(texture.Width(), texture.Height()));
        const DistanceField field = font->RenderField(glyph);
        EXPECT_NEAR(entry.uv.width * texture.Width(), field.width, 0.01f);
        EXPECT_NEAR(entry.uv.height * texture.Height(), field.height, 0.01f);
        const std::span<const std::uint8_t> bytes = texture.Bytes();
        for (int row = 0; row < field.height; ++row) {
            // The atlas holds one byte per texel, row after row, so a step down is one texture
            // width.
            const auto start = bytes.begin() + (static_cast<int>(corner.y) + row) * texture.Width() + corner.x;
            if (!std::equal(start, start + field.width, field.texels.begin() + row * field.width)) {
                ADD_FAILURE() << "glyph " << static_cast<int>(code) << " does not read back at its place";
                break;
            }
        }
        return corner;
    }
};

TEST_F(GlyphAtlasTest, AFullAtlasGrowsOnceThenStartsOverAndEveryEntryReadsItsOwnField) {
    FindAndCheck(U'A');
    ASSERT_EQ(atlas.GetTexture().Height(), GlyphAtlas::kFirstHeight);

    std::vector<int> heights{GlyphAtlas::kFirstHeight};
    bool filledPastFirstHeight = false;
    bool startedOver = false;
    // Ends at the first failure too, so one bad entry does not bring thousands of reports.
    for (char32_t code = U'B'; code < 0x3000 && !startedOver && !HasFailure(); ++code) {
        const Vector2 corner = FindAndCheck(code);
        const int height = atlas.GetTexture().Height();
        if (height != heights.back()) heights.push_back(height);
        EXPECT_EQ(atlas.GetTexture().Width(), GlyphAtlas::kWidth);
        filledPastFirstHeight |= corner.y > GlyphAtlas::kFirstHeight;
        // A glyph at the corner counts only after one has been placed below the first height;
        // before that it would not show that the larger atlas had filled.
        startedOver = filledPastFirstHeight && corner == Vector2(0);
    }
    // Heights are recorded only when they change, so two entries mean a single growth, straight to
    // the largest size.
    EXPECT_EQ(heights, (std::vector<int>{GlyphAtlas::kFirstHeight, GlyphAtlas::kMostHeight}));
    EXPECT_TRUE(startedOver) << "the largest atlas never filled";
    FindAndCheck(U'A');  // Its first entry went with the first atlas.
}

}  // namespace
}  // namespace driftline

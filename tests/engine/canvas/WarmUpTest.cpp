/*
 * Checks that warming up an interface prepares the glyphs and pictures of objects that are still
 * inactive. Rendering a glyph changes the atlas's bytes, so a lookup that leaves them as they were
 * shows that the glyph was already there. Pictures are checked by looking for their texture among
 * those awaiting upload.
 */
#include "engine/canvas/WarmUp.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Sprite.h"
#include "support/CanvasTest.h"

namespace driftline {
namespace {

using WarmUpTest = CanvasTest;

TEST_F(WarmUpTest, HiddenTextAndPicturesAreReadiedWithTheBasicLettersOfTheirFont) {
    Show(R"({"name": "Hidden", "active": false, "children": [
              {"name": "Label", "RectTransform": {}, "TextLabel": {"text": "Café"}},
              {"name": "Star", "RectTransform": {}, "Image": {"sprite": "ui/icons/star_gold.svg"}}]})");
    WarmUpInterface(*screen);

    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const auto atlasBytes = [&] {
        const std::span<const std::uint8_t> bytes = atlas.GetTexture().Bytes();
        return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    };
    const std::vector<std::uint8_t> warmed = atlasBytes();
    const AssetRef<Font> font = Assets::Load<Font>("fonts/text.otf");
    // Only é and C occur in the label; the others must come from the basic letters.
    for (const char32_t code : {U'é', U'C', U'Q', U'7', U'?', U'~'}) atlas.Find(font->GetGlyph(code));
    EXPECT_EQ(atlasBytes(), warmed) << "a glyph was rendered only when first drawn";
    // The euro sign is in neither set, so it does change the bytes, which proves the comparison
    // can notice a new glyph.
    atlas.Find(font->GetGlyph(U'€'));
    EXPECT_NE(atlasBytes(), warmed);

    const AssetRef<const Texture> star = Get<Image>("Star").sprite->texture;
    EXPECT_TRUE(std::ranges::any_of(Service<RenderWorld>().awaitingUpload,
                                    [&](const auto& waiting) { return waiting.lock() == star; }));
}

}  // namespace
}  // namespace driftline

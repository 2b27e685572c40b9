/*
 * Looks up glyphs and requests picture uploads for a whole tree ahead of its first showing. Labels
 * are read through Format, which also parses and measures their text; the glyphs found are then
 * looked up in the atlas.
 */
#include "engine/canvas/WarmUp.h"

#include <set>

#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/canvas/text/IconFont.h"
#include "engine/canvas/text/Utf8.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Sprite.h"

namespace driftline {
namespace {

constexpr char32_t kFirstPrintable = U' ', kLastPrintable = U'~';

void Prepare(const Glyph& glyph) {
    // Glyphs without ink, such as a space, have nothing to put in the atlas.
    if (glyph.ink.width > 0) Service<GlyphAtlas>().Find(glyph);
}

/// As a label shapes it: from its font, else from the fallback.
void Prepare(const TextFormat& format, char32_t code) {
    const Glyph* glyph = &format.font->GetGlyph(code);
    // Index 0 is a font's glyph for characters it lacks.
    if (glyph->index == 0 && format.fallback) glyph = &format.fallback->GetGlyph(code);
    Prepare(*glyph);
}

}  // namespace

void WarmUpPicture(const AssetRef<Sprite>& sprite) {
    if (sprite) Service<RenderWorld>().UploadAhead(sprite->texture);
}

void WarmUpInterface(const SceneObject& tree) {
    std::set<std::pair<const Font*, const Font*>> fonts;
    for (TextLabel* label : tree.GetComponentsInChildren<TextLabel>(true)) {
        const TextFormat& format = label->Format();
        for (const char32_t code : DecodeUtf8(label->text)) Prepare(format, code);
        // Each label's own characters are prepared, but the printable range only once for each
        // pair of font and fallback.
        if (!fonts.emplace(format.font, format.fallback).second) continue;
        for (char32_t code = kFirstPrintable; code <= kLastPrintable; ++code) Prepare(format, code);
    }
    for (const Image* image : tree.GetComponentsInChildren<Image>(true)) {
        WarmUpPicture(image->sprite);
        if (image->icon.empty()) continue;
        if (const Glyph* glyph = Service<IconFont>().Find(image->icon)) Prepare(*glyph);
    }
}

}  // namespace driftline

/*
 * Reads a font held in memory through FreeType and gives out glyph metrics, kerning and distance
 * fields, with lengths in ems. GetGlyph loads a glyph unscaled once and caches its metrics, while
 * RenderField loads it again at the pixel size set by the constructor. Both loads overwrite the
 * one glyph slot of the face, so what is needed must be copied out before the next load.
 */
#include "engine/canvas/text/Font.h"

#include <freetype/freetype.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/canvas/text/DistanceTransform.h"

namespace driftline {

struct Font::Face {
    // FreeType reads from these bytes for as long as the face is open and does not copy them, so
    // they must neither move nor change.
    std::vector<std::uint8_t> file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library closes its faces too. This body runs before the members are destroyed,
    // so the bytes are still there.
    ~Face() { FT_Done_FreeType(library); }
    float ToEms(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }
};

Font::Font(std::vector<std::uint8_t> file) : face_(std::make_unique<Face>()) {
    face_->file = std::move(file);
    const auto size = static_cast<FT_Long>(face_->file.size());
    // Both calls return 0 on success, and the second runs only if the first succeeded.
    if (FT_Init_FreeType(&face_->library) ||
        FT_New_Memory_Face(face_->library, face_->file.data(), size, 0, &face_->face)) {
        throw std::runtime_error("not a font file");
    }
    // A width of 0 means the same as the height. One rendered pixel is thereby one texel of the
    // field.
    FT_Set_Pixel_Sizes(face_->face, 0, DistanceField::kTexelsPerEm);
}

// Defined here because the unique_ptr needs the complete Face to delete it.
Font::~Font() = default;

AssetRef<Font> Font::Load(const std::string& name) {
    const std::string file = Assets::ReadFile(name);
    return std::make_shared<Font>(std::vector<std::uint8_t>(file.begin(), file.end()));
}

const Glyph& Font::GetGlyph(char32_t code) const {
    // References to elements of an unordered_map survive rehashing, so glyphs handed out earlier
    // stay valid. A glyph that fails to load stays cached with zero metrics and is not tried
    // again.
    const auto [entry, isNew] = glyphs_.try_emplace(code);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    glyph.font = this;
    glyph.index = FT_Get_Char_Index(face_->face, code);
    if (FT_Load_Glyph(face_->face, glyph.index, FT_LOAD_NO_SCALE)) return glyph;
    const FT_Glyph_Metrics& metrics = face_->face->glyph->metrics;
    glyph.advance = face_->ToEms(metrics.horiAdvance);
    // The bearing is the top of the ink, so subtracting the height gives its bottom edge.
    glyph.ink = {face_->ToEms(metrics.horiBearingX), face_->ToEms(metrics.horiBearingY - metrics.height),
                 face_->ToEms(metrics.width), face_->ToEms(metrics.height)};
    return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    // Starts at zero, so a failed lookup adds no kerning. Both indices must come from this font.
    FT_Vector kerning{};
    FT_Get_Kerning(face_->face, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return face_->ToEms(kerning.x);
}

DistanceField Font::RenderField(const Glyph& glyph) const {
    const FT_GlyphSlot slot = face_->face->glyph;
    if (FT_Load_Glyph(face_->face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER)) return {};
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return {};

    constexpr int kSpread = DistanceField::kSpreadTexels;
    const Coverage coverage{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch,
                            {bitmap.buffer, static_cast<size_t>(bitmap.pitch) * bitmap.rows}};
    DistanceField field;
    field.width = coverage.width + 2 * kSpread;
    field.height = coverage.height + 2 * kSpread;
    constexpr float kTexel = 1.0f / DistanceField::kTexelsPerEm;
    // The bitmap's left and top are pixels from the pen. A left of 4 with a spread of 12 puts the
    // area's edge at -8 / 64 = -0.125 ems.
    field.area = {(slot->bitmap_left - kSpread) * kTexel, (slot->bitmap_top - coverage.height - kSpread) * kTexel,
                  field.width * kTexel, field.height * kTexel};
    field.texels = SignedDistances(coverage, kSpread);
    return field;
}

}  // namespace driftline

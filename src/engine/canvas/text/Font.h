#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Rect.h"

namespace driftline {

class Font;

/// One character of a font. Lengths are in ems, from the pen on the baseline.
struct Glyph {
    const Font* font = nullptr;
    unsigned index = 0;  ///< 0 when the font lacks the character.
    float advance = 0;
    Rect ink;  ///< Empty for a space.
};

/// A glyph's signed distance field, row 0 at the bottom: 128 on the outline, more inside.
struct DistanceField {
    static constexpr int kTexelsPerEm = 64;
    static constexpr int kSpreadTexels = 12;  ///< How far from the outline the values reach 0 and 255.

    int width = 0;
    int height = 0;
    Rect area;  ///< What the texels cover, in ems from the pen.
    std::vector<std::uint8_t> texels;
};

/// An OpenType face, named by its file: "fonts/heading.otf".
class Font : public Asset, public std::enable_shared_from_this<Font> {
public:
    /// Throws when the bytes are not a font.
    explicit Font(std::vector<std::uint8_t> file);
    ~Font() override;
    static AssetRef<Font> Load(const std::string& name);

    /// The reference lasts as long as the font.
    const Glyph& GetGlyph(char32_t code) const;
    float Kerning(const Glyph& left, const Glyph& right) const;
    float CapitalHeight() const { return GetGlyph(U'H').ink.height; }
    DistanceField RenderField(const Glyph& glyph) const;

private:
    struct Face;

    std::unique_ptr<Face> face_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace driftline

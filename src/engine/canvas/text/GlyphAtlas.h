#pragma once

#include <unordered_map>
#include <set>

#include "engine/canvas/text/Font.h"
#include "engine/core/Service.h"

namespace driftline {

class Texture;

/// The distance fields of the glyphs drawn so far, of every font, in one texture: all text can share a draw call.
class GlyphAtlas : public EngineService {
public:
    static constexpr int kSize = 2048;

    struct Entry {
        Rect area;  ///< In ems from the pen.
        Rect uv;
    };

    /// Renders the glyph on first use. A full atlas starts over, which garbles text for that one frame.
    Entry Find(const Glyph& glyph);
    Texture& GetTexture();

private:
    /// The row being filled.
    struct Shelf {
        int x = 0;
        int y = 0;
        int height = 0;
    };

    Entry Insert(const DistanceField& field);

    AssetRef<Texture> texture_;
    std::unordered_map<const Glyph*, Entry> entries_;
    std::set<AssetRef<const Font>> fonts_;  // Kept alive so that the keys above stay unique.
    Shelf shelf_;
};

}  // namespace driftline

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
    static constexpr int kWidth = 2048;
    /// Every screen's text fits in half the rows, so the atlas starts there and grows to its most once they fill.
    static constexpr int kFirstHeight = 1024;
    static constexpr int kMostHeight = 2048;

    struct Entry {
        Rect area;  ///< In ems from the pen.
        Rect uv;
    };

    /// Renders the glyph on first use. A full atlas grows, or at its largest starts over; either garbles text for
    /// that one frame.
    Entry Find(const Glyph& glyph);
    Texture& GetTexture();
    void OnPhase(FramePhase phase) override;

private:
    /// The row being filled.
    struct Shelf {
        int x = 0;
        int y = 0;
        int height = 0;
    };

    Entry Insert(const DistanceField& field);
    void StartOver();

    AssetRef<Texture> texture_;
    AssetRef<Texture> outgrown_;  ///< Text painted earlier in the frame of growing still points at it.
    std::unordered_map<const Glyph*, Entry> entries_;
    std::set<AssetRef<const Font>> fonts_;  // Kept alive so that the keys above stay unique.
    Shelf shelf_;
    int height_ = kFirstHeight;
};

}  // namespace driftline

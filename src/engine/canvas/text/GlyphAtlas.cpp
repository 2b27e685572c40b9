/*
 * Packs distance fields into one texture in rows, left to right and then upwards in y, and
 * remembers where each glyph went. Find answers from the map or renders and inserts the glyph;
 * Insert opens a new row when the current one is full and calls StartOver when the rows run out.
 */
#include "engine/canvas/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace driftline {

GlyphAtlas::Entry GlyphAtlas::Find(const Glyph& glyph) {
    if (const auto found = entries_.find(&glyph); found != entries_.end()) return found->second;
    // Insert may clear the map, so the new entry is added only after it returns.
    const Entry entry = Insert(glyph.font->RenderField(glyph));
    // shared_from_this requires the font to be owned by a shared_ptr.
    fonts_.insert(glyph.font->shared_from_this());
    entries_.emplace(&glyph, entry);
    return entry;
}

Texture& GlyphAtlas::GetTexture() {
    if (!texture_) {
        texture_ = std::make_shared<Texture>(kWidth, height_, TextureFormat::R8);
        texture_->wrap = TextureWrap::Clamp;
        // Glyphs are written a few at a time, so the whole atlas need not stay in main memory.
        texture_->readable = false;
    }
    return *texture_;
}

void GlyphAtlas::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) outgrown_.reset();
}

GlyphAtlas::Entry GlyphAtlas::Insert(const DistanceField& field) {
    if (shelf_.x + field.width > kWidth) shelf_ = {0, shelf_.y + shelf_.height, 0};
    if (shelf_.y + field.height > height_) StartOver();
    Texture& texture = GetTexture();
    texture.Write({shelf_.x, shelf_.y, field.width, field.height, field.texels});
    // Computed after a possible StartOver, because that can change the height.
    const Vector2 texel = 1.0f / Vector2(kWidth, height_);
    const Rect uv{shelf_.x * texel.x, shelf_.y * texel.y, field.width * texel.x, field.height * texel.y};
    // The extra texel leaves a gap between neighbouring fields.
    shelf_.x += field.width + 1;
    shelf_.height = std::max(shelf_.height, field.height + 1);
    return {field.area, uv};
}

void GlyphAtlas::StartOver() {
    if (height_ < kMostHeight) {
        height_ = kMostHeight;
        // Moving it out leaves the pointer null, so GetTexture creates a texture of the new
        // height.
        outgrown_ = std::move(texture_);
    } else {
        std::ranges::fill(GetTexture().EditBytes(), 0);
    }
    entries_.clear();
    shelf_ = {};
}

}  // namespace driftline

#include "engine/canvas/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace driftline {

GlyphAtlas::Entry GlyphAtlas::Find(const Glyph& glyph) {
    if (const auto found = entries_.find(&glyph); found != entries_.end()) return found->second;
    const Entry entry = Insert(glyph.font->RenderField(glyph));
    fonts_.insert(glyph.font->shared_from_this());
    entries_.emplace(&glyph, entry);
    return entry;
}

Texture& GlyphAtlas::GetTexture() {
    if (!texture_) {
        texture_ = std::make_shared<Texture>(kSize, kSize, TextureFormat::R8);
        texture_->wrap = TextureWrap::Clamp;
        // Glyphs are written a few at a time, so the whole atlas need not stay in main memory.
        texture_->readable = false;
    }
    return *texture_;
}

GlyphAtlas::Entry GlyphAtlas::Insert(const DistanceField& field) {
    Texture& texture = GetTexture();
    if (shelf_.x + field.width > kSize) shelf_ = {0, shelf_.y + shelf_.height, 0};
    if (shelf_.y + field.height > kSize) {
        std::ranges::fill(texture.EditBytes(), 0);
        entries_.clear();
        shelf_ = {};
    }
    texture.Write({shelf_.x, shelf_.y, field.width, field.height, field.texels});
    constexpr float kTexel = 1.0f / kSize;
    const Rect uv{shelf_.x * kTexel, shelf_.y * kTexel, field.width * kTexel, field.height * kTexel};
    shelf_.x += field.width + 1;
    shelf_.height = std::max(shelf_.height, field.height + 1);
    return {field.area, uv};
}

}  // namespace driftline

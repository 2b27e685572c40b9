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
    }
    return *texture_;
}

GlyphAtlas::Entry GlyphAtlas::Insert(const DistanceField& field) {
    const std::span<std::uint8_t> texels = GetTexture().EditBytes();
    if (shelf_.x + field.width > kSize) shelf_ = {0, shelf_.y + shelf_.height, 0};
    if (shelf_.y + field.height > kSize) {
        std::ranges::fill(texels, 0);
        entries_.clear();
        shelf_ = {};
    }
    for (int row = 0; row < field.height; ++row) {
        std::copy_n(&field.texels[row * field.width], field.width, &texels[(shelf_.y + row) * kSize + shelf_.x]);
    }
    constexpr float kTexel = 1.0f / kSize;
    const Rect uv{shelf_.x * kTexel, shelf_.y * kTexel, field.width * kTexel, field.height * kTexel};
    shelf_.x += field.width + 1;
    shelf_.height = std::max(shelf_.height, field.height + 1);
    return {field.area, uv};
}

}  // namespace driftline

/*
 * Keeps a texture's pixels in main memory for as long as they are needed there. They are decoded
 * by EnsurePixels at first use, or start as zeros, and EditBytes makes them the texture's own.
 * ReleasePixels lets them go after an upload; for edited pixels of an unreadable texture, Write
 * then only queues rectangles, which TakeBlocks hands over.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace driftline {
namespace {

struct PixelLayout {
    std::size_t channels;
    bool isFloat;

    std::size_t Size() const { return channels * (isFloat ? sizeof(float) : 1); }
};

PixelLayout LayoutOf(TextureFormat format) {
    switch (format) {
        case TextureFormat::R8: return {1, false};
        // Stored unpacked, with a byte for each of its three channels.
        case TextureFormat::RGB565: return {3, false};
        case TextureFormat::RGHalf:
        // Half formats are kept as full floats in main memory, so a texel of RGHalf takes 8 bytes
        // here.
        case TextureFormat::RGFloat: return {2, true};
        case TextureFormat::RGBAHalf: return {4, true};
        case TextureFormat::RGBA8: break;
    }
    return {4, false};
}

std::uint8_t Quantise(float value) {
    // Clamps to 0 to 1 and rounds to the nearest step: 0.5 gives 128. NaN fails the comparison and
    // becomes 0.
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format)
    : format_(format), width_(std::max(width, 1)), height_(std::max(height, 1)) {}

// The size stays 0, which tells Width and Height that they must decode to learn it.
Texture::Texture(std::function<Picture()> source) : mipmaps(true), source_(std::move(source)) {}

Texture::Texture(std::function<Picture()> source, int width, int height) : Texture(std::move(source)) {
    width_ = width;
    height_ = height;
}

Texture::Texture(std::function<Picture()> source, BandSource bands, int width, int height)
    : Texture(std::move(source), width, height) {
    bands_ = std::move(bands);
}

AssetRef<Texture> Texture::FromEncoded(std::vector<std::uint8_t> bytes) {
    // Measured before the bytes are moved into the source, which keeps them encoded so that they
    // can be decoded again.
    const Picture size = Picture::Measure(bytes);
    return std::make_shared<Texture>([bytes = std::move(bytes)] { return Picture::Decode(bytes); }, size.width,
                                     size.height);
}

int Texture::Width() const {
    if (width_ == 0) EnsurePixels();
    return width_;
}

int Texture::Height() const {
    if (height_ == 0) EnsurePixels();
    return height_;
}

void Texture::SetPixels(std::span<const Color> pixels) {
    // Width() may decode the picture when the size is not yet known.
    if (pixels.size() != static_cast<std::size_t>(Width()) * Height()) {
        throw std::invalid_argument("wrong number of pixels for texture " + name);
    }
    const PixelLayout layout = LayoutOf(format_);
    std::uint8_t* out = EditBytes().data();
    for (const Color& pixel : pixels) {
        const float channels[] = {pixel.r, pixel.g, pixel.b, pixel.a};
        if (layout.isFloat) {
            std::memcpy(out, channels, layout.Size());
        } else {
            std::transform(channels, channels + layout.channels, out, Quantise);
        }
        out += layout.Size();
    }
}

std::span<const std::uint8_t> Texture::Bytes() const {
    EnsurePixels();
    return bytes_;
}

std::span<std::uint8_t> Texture::EditBytes() {
    // Has to come before the source is dropped, or the edit would start from zeros instead of the
    // decoded picture.
    EnsurePixels();
    source_ = nullptr;  // The edited pixels are the texture's from now on.
    bands_ = nullptr;
    // All pixels now count as changed, so queued rectangles are no longer needed.
    blocks_.clear();
    blocksOnly_ = false;
    gpu.Invalidate();
    return bytes_;
}

void Texture::Write(Block block) {
    if (block.x < 0 || block.y < 0 || block.x + block.width > Width() || block.y + block.height > Height() ||
        block.bytes.size() != LayoutOf(format_).Size() * block.width * block.height) {
        throw std::invalid_argument("a block that does not fit texture " + name);
    }
    if (blocksOnly_) {
        blocks_.push_back(std::move(block));
        gpu.Invalidate();
        return;
    }
    const std::size_t texel = LayoutOf(format_).Size();
    const std::size_t rowBytes = texel * block.width;
    std::uint8_t* const pixels = EditBytes().data();
    for (int row = 0; row < block.height; ++row) {
        // The offset is in bytes. In an RGBA8 texture 64 wide, row 2 of a block at x 5, y 10
        // starts at 4 * (12 * 64 + 5) = 3092.
        std::copy_n(&block.bytes[row * rowBytes], rowBytes, &pixels[texel * ((block.y + row) * width_ + block.x)]);
    }
}

std::vector<Texture::Block> Texture::TakeBlocks() const {
    return std::exchange(blocks_, {});
}

void Texture::ReleasePixels() const {
    // Tested before the pixels are freed below, because empty bytes would look like a texture that
    // never had any.
    if (!source_ && !readable && !bytes_.empty()) blocksOnly_ = true;
    // Swapping with an empty vector gives the memory back, whereas clear() would keep the
    // capacity.
    if (source_ || !readable) std::vector<std::uint8_t>().swap(bytes_);
}

void Texture::EnsurePixels() const {
    if (source_ && bytes_.empty()) {
        try {
            Picture picture = source_();
            // The decoded picture's size replaces one given beforehand, so size and bytes agree.
            width_ = picture.width;
            height_ = picture.height;
            bytes_ = std::move(picture.rgba);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(name + ": " + error.what());
        }
    }
    // Does nothing when the bytes already fit. After a release without a source, it fills the
    // texture with zeros.
    bytes_.resize(LayoutOf(format_).Size() * width_ * height_);
}

}  // namespace driftline

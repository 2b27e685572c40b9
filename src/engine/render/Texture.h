#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/GpuSlot.h"
#include "engine/render/Picture.h"

namespace driftline {

/// The half formats are filtered like the 8-bit ones; RGFloat can only be fetched texel by texel.
enum class TextureFormat { RGBA8, R8, RGB565, RGHalf, RGBAHalf, RGFloat };
enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Bilinear, Point };

/// A picture for materials, row 0 at the bottom. Set the sampling fields before it is first drawn.
class Texture : public Asset {
public:
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Bilinear;
    /// Smaller levels for drawing it small; an RGBA8 texture's only.
    bool mipmaps = false;
    /// Whether the pixels stay in main memory once uploaded. An unreadable texture reads as zeros after its first
    /// draw; pixels decoded from a file are let go either way, and decoded again when asked for.
    bool readable = true;
    GpuSlot gpu;

    /// All zeros until pixels are set.
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8);
    /// Calls `source` only once the pixels or the size are asked for: a game that draws nothing decodes nothing.
    explicit Texture(std::function<Picture()> source);
    /// The same with the size known beforehand, so that asking for it decodes nothing.
    Texture(std::function<Picture()> source, int width, int height);
    /// Reads the same pixels as `source` a band at a time, as Picture::DecodeBands does, and says whether it could.
    using BandSource = std::function<bool(int bandRows, const Picture::Band& take)>;
    /// A picture file that an upload can read straight into the graphics processor's storage, a band at a time.
    Texture(std::function<Picture()> source, BandSource bands, int width, int height);
    /// A PNG, JPEG or SVG file, with options after a "?" (docs/rendering.md).
    static AssetRef<Texture> Load(const std::string& name);
    /// From the bytes of a PNG or a JPEG; throws when they are neither.
    static AssetRef<Texture> FromEncoded(std::vector<std::uint8_t> bytes);

    int Width() const;
    int Height() const;
    TextureFormat Format() const { return format_; }

    /// Takes width x height colours, row by row, keeping the channels that the format has.
    void SetPixels(std::span<const Color> pixels);

    /// Whether ReadBands may give the pixels, which are then not in main memory.
    bool HasBands() const { return bands_ && bytes_.empty(); }
    /// Gives the pixels to `take` a band at a time, from the top down, without holding them; false when they must
    /// be asked for whole after all, with some bands perhaps given already.
    bool ReadBands(int bandRows, const Picture::Band& take) const { return HasBands() && bands_(bandRows, take); }

    /// The pixels as stored: a byte per channel, or a float per channel in the half and float formats.
    std::span<const std::uint8_t> Bytes() const;
    /// The same for writing; the change shows at the next draw.
    std::span<std::uint8_t> EditBytes();

    /// A rectangle of texels, row by row, in the layout of Bytes().
    struct Block {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> bytes;
    };
    /// Writes a rectangle of texels. Once an unreadable texture's pixels are let go, only the rectangles written
    /// since its last draw stay in main memory, for the graphics processor to patch its own copy with.
    void Write(Block block);
    /// The rectangles that the graphics processor's copy lacks, which are then forgotten.
    std::vector<Block> TakeBlocks() const;
    /// Whether the graphics processor's copy needs no more than TakeBlocks() to be current.
    bool OnlyBlocksChanged() const { return blocksOnly_; }
    /// Called once the graphics processor has its own copy: frees pixels that were decoded and never edited, and
    /// those of an unreadable texture.
    void ReleasePixels() const;
    /// Whether its pixels can be uploaded again once the graphics processor's copy is let go: not when that copy is
    /// the only one.
    virtual bool CanUploadAgain() const { return source_ || readable; }

private:
    void EnsurePixels() const;

    TextureFormat format_ = TextureFormat::RGBA8;
    mutable int width_ = 0;
    mutable int height_ = 0;
    mutable std::vector<std::uint8_t> bytes_;
    mutable std::function<Picture()> source_;
    BandSource bands_;  ///< Only while the pixels are those of `source_`.
    mutable std::vector<Block> blocks_;
    mutable bool blocksOnly_ = false;  ///< Set when edited pixels are let go; the graphics processor holds the rest.
};

}  // namespace driftline

/*
 * Keeps a texture's GL storage in step with its pixels and lets the same texture be drawn into.
 * Upload either patches changed blocks or fills the storage anew, whole or in bands, with the
 * smaller levels summed from the same rows. For drawing, BindTarget makes the framebuffers on
 * first use, from the size and format that Upload recorded, so Upload must come first. With
 * multisampling, drawing goes to a separate framebuffer, and Resolved copies it into the texture
 * when someone needs to read it.
 */
#include "engine/render/gl/GlTexture.h"

#include <algorithm>
#include <optional>

#include "engine/render/MipChain.h"
#include "engine/render/RenderTexture.h"

namespace driftline {

// The first is how GL stores the texture; the other two describe the pixels handed to it.
struct GlTexture::GlFormat {
    GLenum storage;
    GLenum channels;
    GLenum type;
};

namespace {

// The half formats are given GL_FLOAT, so their pixels in main memory are 32-bit floats that the
// driver narrows. Likewise RGB565 is fed three whole bytes a pixel.
GlTexture::GlFormat FormatOf(TextureFormat format) {
    switch (format) {
        case TextureFormat::R8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
        case TextureFormat::RGB565: return {GL_RGB565, GL_RGB, GL_UNSIGNED_BYTE};
        case TextureFormat::RGHalf: return {GL_RG16F, GL_RG, GL_FLOAT};
        case TextureFormat::RGBAHalf: return {GL_RGBA16F, GL_RGBA, GL_FLOAT};
        case TextureFormat::RGFloat: return {GL_RG32F, GL_RG, GL_FLOAT};
        case TextureFormat::RGBA8: break;
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

// Acts on whichever texture is bound, so the caller binds it first.
void SetSampling(GLint magnify, GLint minify, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Leaves the new framebuffer bound for both drawing and reading, ready for attachments.
GLuint BindNewFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

/// Of a picture file read straight into a texture's storage: 512 KiB at a time for the globe's Earth.
constexpr int kBandRows = 64;

}  // namespace

GlTexture::GlTexture() {
    glGenTextures(1, &color_.texture);
}

GlTexture::~GlTexture() {
    // GL ignores the name 0 when deleting, so the parts that were not made need no test.
    for (const GLuint texture : {color_.texture, depthCopy_.texture}) glDeleteTextures(1, &texture);
    for (const GLuint buffer : {colorSamples_, depthBuffer_}) glDeleteRenderbuffers(1, &buffer);
    for (const GLuint framebuffer : {color_.framebuffer, depthCopy_.framebuffer, multisampled_}) {
        glDeleteFramebuffers(1, &framebuffer);
    }
}

void GlTexture::Upload(const Texture& texture) {
    const auto* target = dynamic_cast<const RenderTexture*>(&texture);
    const GlFormat format = FormatOf(texture.Format());
    // The first upload counts as a resize too, since the recorded size starts at 0 by 0.
    const bool resized = texture.Width() != width_ || texture.Height() != height_ || format.storage != format_;
    if (!resized && texture.OnlyBlocksChanged()) {
        glBindTexture(GL_TEXTURE_2D, color_.texture);
        WriteBlocks(texture, format);
        // Its pixels are not in main memory, so only the driver can make its levels again.
        if (levels_ > 0) glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    width_ = texture.Width();
    height_ = texture.Height();
    format_ = format.storage;
    hasDepth_ = target && target->DepthBits() > 0;
    // What a camera draws needs no pixels from main memory, and a file read in bands goes straight to the storage.
    // The others are decoded before the storage is made, so that the decoder's buffers and the storage are never
    // held at once.
    const bool inBands = !target && texture.Format() == TextureFormat::RGBA8 && texture.HasBands();
    // Null means that the storage is made without contents: a camera will draw them, or WriteBands
    // will fill them in below.
    const std::uint8_t* pixels = target || inBands ? nullptr : texture.Bytes().data();

    const bool smooth =
        texture.filter == TextureFilter::Bilinear && (texture.Format() != TextureFormat::RGFloat || filtersFloats_);
    const bool mipmapped = smooth && texture.mipmaps && texture.Format() == TextureFormat::RGBA8 && !target;
    // Zero levels marks storage from glTexImage2D, which can be given again in place; any other
    // count marks storage fixed by glTexStorage2D.
    const int levels = mipmapped ? 1 + MipChain::LevelsBelow(width_, height_) : 0;
    std::optional<MipChain> mips;
    if (mipmapped) mips.emplace(width_, height_);
    // Storage fixed once cannot be given again, so a change of shape takes a new texture.
    if (levels_ != 0 && (levels_ != levels || resized)) {
        glDeleteTextures(1, &color_.texture);
        glGenTextures(1, &color_.texture);
    }
    glBindTexture(GL_TEXTURE_2D, color_.texture);
    // Rows are packed without padding. At GL's default alignment of 4, a row of three RGB pixels
    // would be read as 12 bytes instead of 9.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (levels > 0) {
        // With every level allocated at once, making the mipmaps does not copy the picture into a bigger block.
        if (levels_ != levels || resized) glTexStorage2D(GL_TEXTURE_2D, levels, format.storage, width_, height_);
        if (pixels) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, format.channels, format.type, pixels);
            mips->Take(0, height_, texture.Bytes());
        }
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, format.storage, width_, height_, 0, format.channels, format.type, pixels);
    }
    if (inBands) WriteBands(texture, format, mips);
    // Recorded only now, because the tests above compare the new count with that of the last
    // upload.
    levels_ = levels;
    // The pointer taken from Bytes is not used past this point, so the pixels can go.
    texture.ReleasePixels();
    // Blocks go on after the whole picture, which would otherwise cover them.
    WriteBlocks(texture, format);
    if (mips) WriteLevels(*mips, format);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // A minifying filter that reads mipmaps is given only to a texture that has them; without its
    // levels such a texture would be incomplete and sample as black.
    SetSampling(filter, mipmapped ? mipmapFilter_ : filter,
                texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void GlTexture::WriteBands(const Texture& texture, const GlFormat& format, std::optional<MipChain>& mips) const {
    const auto write = [&](int y, int rows, std::span<const std::uint8_t> rgba) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width_, rows, format.channels, format.type, rgba.data());
        if (mips) mips->Take(y, rows, rgba);
    };
    if (texture.ReadBands(kBandRows, write)) return;
    // Some bands may have been summed already.
    if (mips) mips.emplace(width_, height_);
    // Writes all the rows again, over any bands that had arrived before the reading failed.
    write(0, height_, texture.Bytes());
}

void GlTexture::WriteLevels(const MipChain& mips, const GlFormat& format) {
    // The chain's level numbers are used as GL's own, in which 0 is the full picture.
    mips.ForEachLevel([&](int level, int width, int height, std::span<const std::uint8_t> rgba) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, format.channels, format.type, rgba.data());
    });
}

void GlTexture::WriteBlocks(const Texture& texture, const GlFormat& format) {
    // Set here as well, since the path that only patches blocks arrives without passing the call
    // in Upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const Texture::Block& block : texture.TakeBlocks()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, format.channels, format.type,
                        block.bytes.data());
    }
}

GLuint GlTexture::Resolved() {
    // The flag is raised by BindTarget alone, so whoever draws more after this must bind the
    // target again, or the new drawing will not reach the texture. Without multisampling the
    // texture was drawn into directly and there is nothing to copy.
    if (unresolved_) CopyTo(color_, GL_COLOR_BUFFER_BIT);
    unresolved_ = false;
    return color_.texture;
}

void GlTexture::BindTarget(int samples) {
    if (!color_.framebuffer) CreateTarget(samples);
    glBindFramebuffer(GL_FRAMEBUFFER, DrawFramebuffer());
    unresolved_ = multisampled_ != 0;
}

GLuint GlTexture::CopyDepth() {
    // Zero tells the caller that this target has no depth to copy.
    if (!hasDepth_) return 0;
    if (!depthCopy_.texture) {
        glGenTextures(1, &depthCopy_.texture);
        glBindTexture(GL_TEXTURE_2D, depthCopy_.texture);
        // The same format as the target's depth buffer, because GL refuses to blit depth between
        // different ones.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, width_, height_);
        SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
        depthCopy_.framebuffer = BindNewFramebuffer();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depthCopy_.texture, 0);
        // Making the copy's framebuffer left it bound. CopyTo restores whatever it finds bound, so
        // the target has to be back in place before it runs.
        glBindFramebuffer(GL_FRAMEBUFFER, DrawFramebuffer());
    }
    // With the stencil the copy is of whole pixels, which a software renderer does far faster.
    CopyTo(depthCopy_, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return depthCopy_.texture;
}

void GlTexture::BindForReading() {
    // Resolving comes first, because its copy changes the read binding that the next line sets.
    // BindTarget must have been called before, as it makes the framebuffer bound here.
    Resolved();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, color_.framebuffer);
}

void GlTexture::CreateTarget(int samples) {
    // The order matters, as attachments go to the framebuffer bound last. With 4 samples, this one
    // holds just the texture, and the multisampled one made next gets the colour samples and the
    // depth; with 0, this one gets the depth too.
    color_.framebuffer = BindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.texture, 0);
    if (samples > 0) {
        multisampled_ = BindNewFramebuffer();
        // Has the texture's own storage format, which resolving the samples into it requires.
        colorSamples_ = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, format_, samples);
    }
    if (hasDepth_) depthBuffer_ = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples);
}

GLuint GlTexture::AttachRenderbuffer(GLenum attachment, GLenum format, int samples) const {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // A count of 0 gives ordinary storage with one sample, so both kinds of target can share this
    // call.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

/// May run in the middle of drawing to any target, so it puts back what it changes.
void GlTexture::CopyTo(const Surface& surface, GLbitfield buffers) const {
    GLint current = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &current);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    // The scissor would clip the blit, and the copy must cover the whole surface.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, DrawFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface.framebuffer);
    // Both rectangles are the same, as GL demands when the source is multisampled, and depth and
    // stencil can only be copied with GL_NEAREST.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, buffers, GL_NEAREST);
    // This sets both bindings, so the read framebuffer too is now the one being drawn to, whatever
    // it was before.
    glBindFramebuffer(GL_FRAMEBUFFER, current);
    if (scissored) glEnable(GL_SCISSOR_TEST);
}

}  // namespace driftline

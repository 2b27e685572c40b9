#pragma once

#include <GLES3/gl3.h>

#include <optional>

#include "engine/render/MipChain.h"
#include "engine/render/Texture.h"

namespace driftline {

/// A texture's storage and, for one that is drawn into, its framebuffers.
class GlTexture : public GpuResource {
public:
    GlTexture();
    ~GlTexture() override;

    void Upload(const Texture& texture);
    /// Whether mipmapped textures blend the two nearest levels; set once, before any upload.
    static void BlendMipLevels(bool blend) { mipmapFilter_ = blend ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST; }
    /// Whether 32-bit float textures may be filtered, which ES 3.0 leaves to an extension; set once, before any upload.
    static void FilterFloats(bool filter) { filtersFloats_ = filter; }
    /// The texture to sample, holding whatever has been drawn into it.
    GLuint Resolved();

    /// Sends drawing here. The first call fixes the number of samples.
    void BindTarget(int samples);
    /// A copy of the depth drawn so far. Leaves this target bound.
    GLuint CopyDepth();
    /// Makes the finished picture the source of blits and pixel reads.
    void BindForReading();

    struct GlFormat;

private:
    /// A texture and the framebuffer that writes to it.
    struct Surface {
        GLuint texture = 0;
        GLuint framebuffer = 0;
    };

    /// Fills the storage bound from a picture file a band at a time, or from its pixels whole when that fails, and
    /// sums its smaller levels from the same rows.
    void WriteBands(const Texture& texture, const GlFormat& format, std::optional<MipChain>& mips) const;
    /// Fills the smaller levels of the storage bound. They are made here rather than by the driver, which under a
    /// software renderer draws each level from the one above, a frame of its own each: the menus came 0.2 s sooner
    /// and the rides held a few MiB less.
    static void WriteLevels(const MipChain& mips, const GlFormat& format);
    /// Patches the storage bound with what was written since it was last current.
    static void WriteBlocks(const Texture& texture, const GlFormat& format);
    void CreateTarget(int samples);
    GLuint AttachRenderbuffer(GLenum attachment, GLenum format, int samples) const;
    void CopyTo(const Surface& surface, GLbitfield buffers) const;
    GLuint DrawFramebuffer() const { return multisampled_ ? multisampled_ : color_.framebuffer; }

    static inline GLint mipmapFilter_ = GL_LINEAR_MIPMAP_LINEAR;
    static inline bool filtersFloats_ = false;

    int width_ = 0;
    int height_ = 0;
    GLenum format_ = 0;
    int levels_ = 0;  ///< Of storage fixed by glTexStorage2D; 0 while it may be given again.
    bool hasDepth_ = false;
    bool unresolved_ = false;
    Surface color_;
    Surface depthCopy_;
    GLuint multisampled_ = 0;
    GLuint colorSamples_ = 0;
    GLuint depthBuffer_ = 0;
};

}  // namespace driftline

/*
 * Makes the float textures that a bake reads from and draws into. MakeVertexData packs a mesh's
 * attributes into one texture, a block of rows for each, and BindTargets prepares the framebuffer,
 * whose textures grow on demand and are reused. In a block, vertex i lies at column i % 512 of row
 * i / 512: vertex 1000 is at column 488 of row 1.
 */
#include "engine/render/gl/GlBake.h"

#include <vector>

#include "engine/render/Mesh.h"

namespace driftline {
namespace {

// Entry i must be attachment i, as glDrawBuffers demands for a framebuffer object, and there must
// be as many as kMostBakeTargets.
constexpr GLenum kAttachments[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1, GL_COLOR_ATTACHMENT2,
                                   GL_COLOR_ATTACHMENT3};

/// Read with texelFetch only: nearest sampling keeps a float texture complete without an extension.
GLuint MakeFloatTexture(int rows, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    // With null pixels this only reserves storage, whose content is undefined until something is
    // drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, GlBake::kWidth, rows, 0, GL_RGBA, GL_FLOAT, pixels);
    return texture;
}

/// Fills one attribute's block; a list that the mesh lacks reads as the attribute's default.
template <class List>
void FillBlock(std::span<Vector4> block, const List& list, Vector4 absent) {
    const bool present = list.size() == block.size();
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (!present) {
            block[i] = absent;
        } else if constexpr (std::is_same_v<typename List::value_type, Vector2>) {
            // The components that the list lacks come from the default, so a uv is stored with z 0
            // and w 1.
            block[i] = {list[i], absent.z, absent.w};
        } else if constexpr (std::is_same_v<typename List::value_type, Vector3>) {
            block[i] = {list[i], absent.w};
        } else {
            block[i] = Vector4(list[i].r, list[i].g, list[i].b, list[i].a);
        }
    }
}

}  // namespace

// Names that are still 0 are ignored by both calls, so a bake that was never bound needs no check.
GlBake::~GlBake() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(Shader::kMostBakeTargets, textures_.data());
}

GLuint GlBake::MakeVertexData(const Mesh& mesh) {
    const int rows = RowsFor(static_cast<int>(mesh.vertices.size()));
    // Whole rows, so that each attribute starts at column 0. For 1000 vertices a block is 2 rows
    // or 1024 pixels, and attribute 2 starts at row 4.
    const std::size_t block = static_cast<std::size_t>(rows) * kWidth;
    std::vector<Vector4> pixels(block * kAttributes);
    const auto blockOf = [&](int attribute) {
        // Leaves out the padding at the end of the block, since FillBlock compares the span's size
        // with the list's.
        return std::span(pixels).subspan(attribute * block, mesh.vertices.size());
    };
    FillBlock(blockOf(0), mesh.vertices, {0, 0, 0, 1});
    FillBlock(blockOf(1), mesh.normals, {0, 1, 0, 1});
    FillBlock(blockOf(2), mesh.tangents, {1, 0, 0, 1});
    FillBlock(blockOf(3), mesh.uv0, {0, 0, 0, 1});
    FillBlock(blockOf(4), mesh.uv1, {0, 0, 0, 1});
    FillBlock(blockOf(5), mesh.uv2, {0, 0, 0, 1});
    FillBlock(blockOf(6), mesh.colors, {1, 1, 1, 1});
    return MakeFloatTexture(rows * kAttributes, pixels.data());
}

void GlBake::BindTargets(int vertices, int targets) {
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const int rows = RowsFor(vertices);
    // Neither measure ever shrinks, so meshes of different sizes can take turns without new
    // textures each time.
    if (rows > rows_ || targets > attached_) {
        rows_ = std::max(rows, rows_);
        attached_ = std::max(targets, attached_);
        // All targets are replaced together, which keeps them the same size. What was baked before
        // is lost.
        glDeleteTextures(Shader::kMostBakeTargets, textures_.data());
        textures_ = {};
        for (int target = 0; target < attached_; ++target) {
            textures_[target] = MakeFloatTexture(rows_, nullptr);
            glFramebufferTexture2D(GL_FRAMEBUFFER, kAttachments[target], GL_TEXTURE_2D, textures_[target], 0);
        }
        glDrawBuffers(attached_, kAttachments);
    }
    // Covers only the rows that these vertices need, which may be fewer than the textures have.
    glViewport(0, 0, kWidth, rows);
}

}  // namespace driftline

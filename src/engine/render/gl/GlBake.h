#pragma once

#include <GLES3/gl3.h>

#include <array>

#include "engine/render/Shader.h"

namespace driftline {

class Mesh;

/// Where a shader's vertex work is drawn by the pixel stage, one pixel a vertex, for its vertex stage to read back
/// (the `#bake` of docs/rendering.md). A software renderer shades pixels on all its threads but vertices on one.
class GlBake {
public:
    /// Pixels a row, in the targets and in a mesh's vertex data alike. Wide and short, a bake spreads over more of
    /// the square tiles that a software renderer hands its threads.
    static constexpr int kWidth = 512;
    /// The attributes of common.glsl that a mesh's vertex data holds, one block of rows each, in its order.
    static constexpr int kAttributes = 7;

    GlBake() = default;
    GlBake(const GlBake&) = delete;
    ~GlBake();

    /// The mesh's attributes as four floats a pixel, for a bake to read. The caller owns the texture.
    static GLuint MakeVertexData(const Mesh& mesh);

    /// Binds `targets` targets with room for `vertices`, and sets the viewport to them.
    void BindTargets(int vertices, int targets);
    /// What the last bake drew into each target.
    const std::array<GLuint, Shader::kMostBakeTargets>& Targets() const { return textures_; }

private:
    static int RowsFor(int vertices) { return (vertices + kWidth - 1) / kWidth; }

    int rows_ = 0;
    int attached_ = 0;
    GLuint framebuffer_ = 0;
    std::array<GLuint, Shader::kMostBakeTargets> textures_{};
};

}  // namespace driftline

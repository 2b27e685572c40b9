#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/math/Vector.h"
#include "engine/render/GpuSlot.h"

namespace driftline {

class Mesh;
class GlPose;
class Worker;

/// A mesh's buffers. The attribute locations are those of common.glsl.
class GlMesh : public GpuResource {
public:
    /// Where one attribute lies in the vertex buffer.
    struct Attribute {
        GLuint location;
        GLint components;
        GLenum type;
        std::size_t offset;  ///< In bytes.
    };

    GlMesh();
    ~GlMesh() override;

    void Upload(const Mesh& mesh);
    /// Draws `indexCount` indices from `firstIndex`; the caller keeps them within IndexCount.
    void Draw(int firstIndex, int indexCount) const { DrawLaidOut(layout_, firstIndex, indexCount); }
    /// Likewise, with the attributes of `layout`, made by LayOut.
    static void DrawLaidOut(GLuint layout, int firstIndex, int indexCount);
    int IndexCount() const { return indexCount_; }
    /// The attributes of `mesh`, this one's owner, laid out for a bake; made on the first call after each upload.
    GLuint VertexData(const Mesh& mesh);
    /// The mesh as `bones` pose it, worked out here rather than in the vertex stage, and again only when they move.
    /// Each renderer keeps its own pose, told apart by where it keeps its bones. `view` counts the views begun, by
    /// which those that none asks for any more are let go.
    /// With a worker, the pose is worked out there, and its first drawing waits for it.
    GlPose& Posed(const Mesh& mesh, std::span<const Matrix4> bones, std::uint64_t view, Worker* worker = nullptr);

    /// Binds this mesh's attributes and indices to the bound vertex array, those that bones move from `moving`
    /// (positions, then any normals, then any tangents, packed) and the rest from this mesh's own buffer.
    void LayOut(GLuint moving) const;

    /// Sets what shaders read for the lists that a mesh lacks.
    static void SetAttributeDefaults();

private:
    GLuint layout_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLuint vertexData_ = 0;
    int indexCount_ = 0;
    int vertexCount_ = 0;
    std::vector<Attribute> attributes_;
    std::vector<std::unique_ptr<GlPose>> poses_;
};

}  // namespace driftline

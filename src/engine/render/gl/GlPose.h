#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/math/Vector.h"
#include "engine/render/Skinning.h"

namespace driftline {

class GlMesh;
class Mesh;

/// A skinned mesh posed on the processor, for a software renderer: there the vertex stage runs on one thread, and
/// blending four bones a vertex in it costs several times what the same sums cost here, once a frame for all the
/// mesh's parts and passes. It holds its own positions, normals and tangents, and shares the rest with the mesh.
class GlPose {
public:
    GlPose(const GlMesh& mesh, const Matrix4* owner);
    GlPose(const GlPose&) = delete;
    ~GlPose();

    /// Poses the vertices again when `bones` differ from those last followed.
    void Follow(const Mesh& mesh, std::span<const Matrix4> bones, std::uint64_t view);
    void Draw(int firstIndex, int indexCount) const;

    const Matrix4* Owner() const { return owner_; }
    std::uint64_t LastView() const { return lastView_; }

private:
    const Matrix4* owner_;  ///< Where the renderer keeps its bones; only compared.
    std::uint64_t lastView_ = 0;
    GLuint layout_ = 0;
    GLuint moving_ = 0;
    std::vector<Matrix4> bones_;
    PosedVertices posed_;
};

}  // namespace driftline

#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <future>
#include <span>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/math/Vector.h"
#include "engine/render/Skinning.h"

namespace driftline {

class GlMesh;
class Mesh;
class Worker;

/// A skinned mesh posed on the processor, for a software renderer: there the vertex stage runs on one thread, and
/// blending four bones a vertex in it costs several times what the same sums cost here, once a frame for all the
/// mesh's parts and passes. It holds its own positions, normals and tangents, and shares the rest with the mesh.
class GlPose {
public:
    GlPose(const GlMesh& mesh, const Matrix4* owner);
    GlPose(const GlPose&) = delete;
    ~GlPose();

    /// Poses the vertices again when `bones` differ from those last followed: on `worker` if there is one, while
    /// the frame's thread draws the rest.
    void Follow(const Mesh& mesh, std::span<const Matrix4> bones, std::uint64_t view, Worker* worker = nullptr);
    /// Waits for the pose, hands it over if it is new, and draws.
    void Draw(int firstIndex, int indexCount);

    const Matrix4* Owner() const { return owner_; }
    std::uint64_t LastView() const { return lastView_; }

private:
    void Settle();
    void Upload();

    const Matrix4* owner_;  ///< Where the renderer keeps its bones; only compared.
    std::uint64_t lastView_ = 0;
    GLuint layout_ = 0;
    GLuint moving_ = 0;
    std::vector<Matrix4> bones_;
    bool followed_ = false;
    bool unsent_ = false;
    std::future<void> posing_;
    PosedVertices posed_;
};

}  // namespace driftline

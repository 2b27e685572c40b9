#pragma once

#include <span>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/math/Vector.h"

namespace driftline {

class Mesh;

/// A mesh's vertices where its bones put them, as the vertex stage places skinned ones (common.glsl): each vertex
/// moved by the blend of its bones' matrices, and its normal and tangent turned by it.
struct PosedVertices {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;   ///< Empty when the mesh has none.
    std::vector<Vector4> tangents;  ///< Likewise; w, the handedness, is kept.

    /// Fills the lists from `mesh`, reusing their memory. A joint without a matrix in `bones` counts for nothing.
    void Pose(const Mesh& mesh, std::span<const Matrix4> bones);
};

}  // namespace driftline

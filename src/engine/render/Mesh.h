#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/GpuSlot.h"

namespace driftline {

/// Triangles with clockwise fronts. Edit the lists, then call Apply. A vertex list that is not as long as `vertices`
/// counts as absent.
class Mesh : public Asset {
public:
    using Index = std::uint16_t;
    static constexpr std::size_t kMaxVertices = 65535;

    /// The stretch of `triangles` that one material draws.
    struct SubMesh {
        int firstIndex = 0;
        int indexCount = 0;
    };
    /// A stretch of the triangles of a large mesh of one part, with bounds of its own.
    struct Section {
        SubMesh stretch;
        Bounds bounds;
    };

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;  ///< w is the handedness of the bitangent.
    std::vector<Vector2> uv0;
    std::vector<Vector2> uv1;
    std::vector<Vector2> uv2;
    std::vector<Color> colors;  ///< White when absent.
    std::vector<std::array<std::uint8_t, 4>> joints;
    std::vector<Vector4> weights;
    std::vector<Matrix4> bindPoses;  ///< For each bone, from the mesh's space to the bone's.
    std::vector<Index> triangles;
    std::vector<SubMesh> subMeshes;  ///< Empty: all triangles form one.
    /// In drawing order, for a mesh of which a camera often sees only a part: it then draws the stretch from the first
    /// section that it may see to the last, as one, and leaves out the rest before any vertex is worked out. Empty:
    /// the mesh is drawn whole. Kept by Apply; the owner refreshes them with the triangles.
    std::vector<Section> sections;
    Bounds bounds;
    /// A lighter stand-in with the same sub-meshes and bind poses, drawn in this mesh's place by a camera that sees it
    /// smaller than `coarserBelow` (see Camera::ShareOfHeight).
    AssetRef<Mesh> coarser;
    float coarserBelow = 0;
    bool dynamic = false;  ///< Rewritten about every frame.
    GpuSlot gpu;

    /// One of the "builtin/" shapes of Primitives.
    static AssetRef<Mesh> Load(const std::string& name);

    /// Makes the edits visible and recalculates `bounds`.
    void Apply();
    /// Empties every list, keeping their memory.
    void Clear();
    void RecalculateNormals();

    void AddTriangle(int a, int b, int c);
    /// Joins `rows` rows of `columns` vertices; the front is up when columns run along +x and rows along +z.
    /// The triangles go from the first row, or from the last, which then draws first.
    void AddGridTriangles(int columns, int rows, bool lastRowFirst = false);

    int SubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int index) const;
};

}  // namespace driftline

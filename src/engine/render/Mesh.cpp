/*
 * Edits a mesh's lists on the processor's side and marks its uploaded twin as stale. The methods
 * that add triangles or normals do not call Apply, so the caller does so once after the last edit.
 */
#include "engine/render/Mesh.h"

namespace driftline {

void Mesh::Apply() {
    bounds = Bounds::Around(vertices);
    gpu.Invalidate();
}

void Mesh::Clear() {
    [](auto&... lists) { (lists.clear(), ...); }(vertices, normals, tangents, uv0, uv1, uv2, colors, joints, weights,
                                                 triangles, subMeshes, sections);
    Apply();
}

// Adds up the cross products of the triangles around each vertex. Their length is twice the
// triangle's area, so large triangles weigh more, and vertices shared by triangles come out
// smooth.
void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Index a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        const Vector3 areaWeighted = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += areaWeighted;
        normals[b] += areaWeighted;
        normals[c] += areaWeighted;
    }
    for (Vector3& normal : normals) {
        // Not Normalized: the sums of small triangles lie far below its threshold.
        const float length = glm::length(normal);
        // A vertex in no triangle has a sum of zero and keeps it, rather than being divided by
        // zero.
        if (length > 0) normal /= length;
    }
}

// The corners must fit in 16 bits, since the cast would wrap larger ones.
void Mesh::AddTriangle(int a, int b, int c) {
    for (const int corner : {a, b, c}) triangles.push_back(static_cast<Index>(corner));
}

void Mesh::AddGridTriangles(int columns, int rows, bool lastRowFirst) {
    for (int strip = 0; strip + 1 < rows; ++strip) {
        // With 4 rows the strips start at rows 2, 1, 0 instead of 0, 1, 2.
        const int row = lastRowFirst ? rows - 2 - strip : strip;
        for (int column = 0; column + 1 < columns; ++column) {
            const int here = row * columns + column;
            const int above = here + columns;
            // In a grid 3 columns wide the first cell gives (0, 4, 1) and (0, 3, 4).
            AddTriangle(here, above + 1, here + 1);
            AddTriangle(here, above, above + 1);
        }
    }
}

Mesh::SubMesh Mesh::GetSubMesh(int index) const {
    // Without sub-meshes the index is ignored; otherwise it must be below SubMeshCount(), as it is
    // not checked.
    return subMeshes.empty() ? SubMesh{0, static_cast<int>(triangles.size())} : subMeshes[index];
}

}  // namespace driftline

/*
 * Works out on the processor where a mesh's vertices lie under its bones. Pose reduces the bone
 * matrices to Affine once, then blends them by weight for each vertex and applies the blend to
 * position, normal and tangent.
 */
#include "engine/render/Skinning.h"

#include <array>
#include <cmath>

#include "engine/render/Mesh.h"

namespace driftline {
namespace {

/// The first three columns of an affine matrix, with the translation: the bones' bottom row is always 0 0 0 1.
struct Affine {
    // Starts at zero, not at the identity, because Add only sums. A vertex whose joints all lack a
    // matrix therefore lands on the origin.
    std::array<Vector4, 4> columns{};

    static Affine Of(const Matrix4& matrix) { return {{matrix[0], matrix[1], matrix[2], matrix[3]}}; }

    void Add(const Affine& other, float weight) {
        for (int c = 0; c < 4; ++c) columns[c] += other.columns[c] * weight;
    }
    Vector3 Place(Vector3 point) const {
        return Vector3(columns[0] * point.x + columns[1] * point.y + columns[2] * point.z + columns[3]);
    }
    Vector3 Turn(Vector3 direction) const {
        return Vector3(columns[0] * direction.x + columns[1] * direction.y + columns[2] * direction.z);
    }
};

Affine Blend(const std::array<std::uint8_t, 4>& joints, const Vector4& weights, std::span<const Affine> bones) {
    Affine blended;
    for (int i = 0; i < 4; ++i) {
        // The weights are used as they are: if they sum to less than 1, the vertex is drawn
        // towards the origin.
        if (weights[i] != 0 && joints[i] < bones.size()) blended.Add(bones[joints[i]], weights[i]);
    }
    return blended;
}

Vector3 Unit(Vector3 v) {
    const float squared = glm::dot(v, v);
    // A zero vector stays zero, since dividing by its length would give NaN.
    return squared > 0 ? v * (1 / std::sqrt(squared)) : v;
}

/// As WorldNormal of common.glsl: right under uneven and mirroring scales too.
Vector3 TurnedNormal(const Affine& model, Vector3 normal) {
    const auto square = [&](int c) {
        // The squared length of a column is the squared scale of that axis. The floor keeps a
        // flattened axis from dividing by zero.
        return std::max(glm::dot(Vector3(model.columns[c]), Vector3(model.columns[c])), 1e-12f);
    };
    // Turning multiplies by the scale again, which leaves one division by it, as a normal needs.
    // With scale 2, 1, 1 the normal 1, 1, 0 becomes 0.25, 1, 0 and then 0.5, 1, 0 before it is
    // made unit length.
    return Unit(model.Turn(normal / Vector3(square(0), square(1), square(2))));
}

}  // namespace

void PosedVertices::Pose(const Mesh& mesh, std::span<const Matrix4> bones) {
    std::vector<Affine> affine(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) affine[i] = Affine::Of(bones[i]);
    const std::size_t count = mesh.vertices.size();
    // A list counts only when it has one entry per vertex; at any other length it is treated as
    // absent.
    const bool skinned = mesh.joints.size() == count && mesh.weights.size() == count;
    const bool hasNormals = mesh.normals.size() == count, hasTangents = mesh.tangents.size() == count;
    positions.resize(count);
    normals.resize(hasNormals ? count : 0);
    tangents.resize(hasTangents ? count : 0);
    for (std::size_t i = 0; i < count; ++i) {
        // Without joints a vertex follows the first bone, as the attribute defaults of the vertex stage make it.
        const Affine model =
            skinned ? Blend(mesh.joints[i], mesh.weights[i], affine) : Blend({0, 0, 0, 0}, Vector4(1, 0, 0, 0), affine);
        positions[i] = model.Place(mesh.vertices[i]);
        if (hasNormals) normals[i] = TurnedNormal(model, mesh.normals[i]);
        if (hasTangents) tangents[i] = Vector4(Unit(model.Turn(Vector3(mesh.tangents[i]))), mesh.tangents[i].w);
    }
}

}  // namespace driftline

#include "engine/render/Skinning.h"

#include "engine/render/Mesh.h"

namespace driftline {
namespace {

Matrix4 Blend(const std::array<std::uint8_t, 4>& joints, const Vector4& weights, std::span<const Matrix4> bones) {
    Matrix4 blended(0);
    for (int i = 0; i < 4; ++i) {
        if (weights[i] != 0 && joints[i] < bones.size()) blended += bones[joints[i]] * weights[i];
    }
    return blended;
}

/// As WorldNormal of common.glsl: right under uneven and mirroring scales too.
Vector3 TurnedNormal(const Matrix4& model, Vector3 normal) {
    const Vector3 x(model[0]), y(model[1]), z(model[2]);
    const Vector3 squares = glm::max(Vector3(glm::dot(x, x), glm::dot(y, y), glm::dot(z, z)), Vector3(1e-12f));
    const Vector3 turned = glm::mat3(x, y, z) * (normal / squares);
    const float length = glm::length(turned);
    return length > 0 ? turned / length : turned;
}

Vector3 TurnedDirection(const Matrix4& model, Vector3 direction) {
    const Vector3 turned = glm::mat3(model) * direction;
    const float length = glm::length(turned);
    return length > 0 ? turned / length : turned;
}

}  // namespace

void PosedVertices::Pose(const Mesh& mesh, std::span<const Matrix4> bones) {
    const std::size_t count = mesh.vertices.size();
    const bool skinned = mesh.joints.size() == count && mesh.weights.size() == count;
    const bool hasNormals = mesh.normals.size() == count, hasTangents = mesh.tangents.size() == count;
    positions.resize(count);
    normals.resize(hasNormals ? count : 0);
    tangents.resize(hasTangents ? count : 0);
    for (std::size_t i = 0; i < count; ++i) {
        // Without joints a vertex follows the first bone, as the attribute defaults of the vertex stage make it.
        const Matrix4 model = skinned ? Blend(mesh.joints[i], mesh.weights[i], bones)
                                      : Blend({0, 0, 0, 0}, Vector4(1, 0, 0, 0), bones);
        positions[i] = Vector3(model * Vector4(mesh.vertices[i], 1));
        if (hasNormals) normals[i] = TurnedNormal(model, mesh.normals[i]);
        if (hasTangents) tangents[i] = Vector4(TurnedDirection(model, Vector3(mesh.tangents[i])), mesh.tangents[i].w);
    }
}

}  // namespace driftline

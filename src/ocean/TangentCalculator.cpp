/*
 * Sums a tangent and a bitangent per vertex over the triangles that share it, then makes each
 * tangent perpendicular to its normal and stores the handedness in w. The buffers are members
 * overwritten by each calculation, so results must be read before the next one.
 */
#include "ocean/TangentCalculator.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <stdexcept>

namespace driftline {
namespace {

void ValidateInput(std::size_t vertices, std::size_t uvs, std::size_t normals) {
    if (vertices > TangentCalculator::kMaxCapacity) {
        throw std::invalid_argument("Cannot have more than 65535 vertices in a mesh.");
    }
    if (uvs != vertices || normals != vertices) {
        throw std::invalid_argument(
            fmt::format("Vertices, uvs and normals must have same length. Vertices: {}. UVs: {}. Normals: {}.",
                        vertices, uvs, normals));
    }
}

}  // namespace

TangentCalculator::TangentCalculator(int capacity) {
    if (capacity < 0) throw std::invalid_argument("Capacity must be positive.");
    // A capacity of 0 still gives one element.
    tangents.resize(std::clamp(capacity, 1, kMaxCapacity), Vector4(0));
}

void TangentCalculator::SetupCachedArrays(std::size_t capacity) {
    std::size_t length = std::max<std::size_t>(tangents.size(), 1);
    while (length < capacity) length *= 2;
    tangents.resize(std::min<std::size_t>(length, kMaxCapacity), Vector4(0));
    // Zeroed for each mesh, because the triangles add to these sums.
    tan_.assign(capacity, Vector3(0));
    biTan_.assign(capacity, Vector3(0));
}

void TangentCalculator::CalculateTangents(std::span<const Vector3> vertices, std::span<const std::uint16_t> triangles,
                                          std::span<const Vector2> uv, std::span<const Vector3> normals) {
    ValidateInput(vertices.size(), uv.size(), normals.size());
    SetupCachedArrays(vertices.size());
    // One or two leftover indices at the end are ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto corners = triangles.subspan(i, 3);
        const Vector3 e1 = vertices[corners[1]] - vertices[corners[0]];
        const Vector3 e2 = vertices[corners[2]] - vertices[corners[0]];
        const Vector2 q1 = uv[corners[1]] - uv[corners[0]];
        const Vector2 q2 = uv[corners[2]] - uv[corners[0]];
        const float determinant = q1.x * q2.y - q2.x * q1.y;
        // Texture coordinates without area give no direction and would divide by zero.
        if (determinant == 0) continue;
        for (const std::uint16_t corner : corners) {
            tan_[corner] += (q2.y * e1 - q1.y * e2) / determinant;
            biTan_[corner] += (q1.x * e2 - q2.x * e1) / determinant;
        }
    }
    for (std::size_t i = 0; i < normals.size(); ++i) {
        const Vector3 normal = Normalized(normals[i]);
        const Vector3 tangent = Normalized(tan_[i] - normal * glm::dot(normal, tan_[i]));
        // The sign tells whether the bitangent agrees with normal cross tangent; mirrored texture
        // coordinates give -1.
        tangents[i] = Vector4(tangent, glm::dot(glm::cross(normal, tangent), biTan_[i]) > 0 ? 1 : -1);
    }
}

}  // namespace driftline

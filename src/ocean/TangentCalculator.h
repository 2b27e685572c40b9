#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace driftline {

/// Works out a mesh's tangents from its texture coordinates, keeping its buffers between meshes.
/// Bad arguments throw std::invalid_argument.
class TangentCalculator {
public:
    static constexpr int kMaxCapacity = 65535;

    /// By vertex, and possibly longer than the last mesh; w is the handedness.
    std::vector<Vector4> tangents;

    explicit TangentCalculator(int capacity = 4);

    void CalculateTangents(std::span<const Vector3> vertices, std::span<const std::uint16_t> triangles,
                           std::span<const Vector2> uv, std::span<const Vector3> normals);

private:
    void SetupCachedArrays(std::size_t capacity);

    std::vector<Vector3> tan_;
    std::vector<Vector3> biTan_;
};

}  // namespace driftline

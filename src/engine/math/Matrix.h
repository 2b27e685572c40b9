/*
 * Builds transforms as GLM's column-major matrices and applies them to points.
 */
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/Quaternion.h"

namespace driftline {

/// Starts as the identity.
using Matrix4 = glm::mat4;

/// Scales, then rotates, then translates.
inline Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    // The columns are the turned axes, so scaling whole columns scales before the rotation.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}
inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    // A w of 1 lets the translation in; there is no perspective divide.
    return Vector3(matrix * Vector4(point, 1));
}

}  // namespace driftline

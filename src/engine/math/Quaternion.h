#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace driftline {

/// Starts as the identity; its constructor takes (w, x, y, z). `q * v` turns a vector, `a * b` applies b first.
using Quaternion = glm::quat;

/// Degrees of (pitch, yaw, roll), applied roll first, then pitch, then yaw. Positive yaw turns +z toward +x,
/// positive pitch is nose down, positive roll lifts the right side.
Quaternion FromEuler(Vector3 degrees);
inline Quaternion FromEuler(float pitch, float yaw, float roll) {
    return FromEuler({pitch, yaw, roll});
}
/// Each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);
/// The identity for a zero axis.
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns +z to `forward` with +y as near `up` as it can be; the identity for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion FromToRotation(Vector3 from, Vector3 to);
inline Quaternion Inverse(Quaternion rotation) {
    return glm::conjugate(rotation);
}
/// Degrees between two orientations.
float Angle(Quaternion a, Quaternion b);
/// Both take the shorter way round and clamp t.
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

}  // namespace driftline

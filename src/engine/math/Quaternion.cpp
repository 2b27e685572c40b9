/*
 * Converts between quaternions and angles, axes or directions, and measures and blends rotations.
 * Inputs too short to normalize fall back to a default instead of producing NaN.
 */
#include "engine/math/Quaternion.h"

namespace driftline {
namespace {

float WrapDegrees(float radians) {
    // Repeat can return 360 itself, as for a tiny negative angle after rounding; that becomes 0 to
    // keep the range half open.
    const float degrees = Repeat(radians * kRadToDeg, 360);
    return degrees < 360 ? degrees : 0;
}

}  // namespace

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3 right = axes[0], up = axes[1], forward = axes[2];
    // The cosine of the pitch, never negative, so pitch comes back within 90 degrees of level: a
    // pitch of 100 returns as 80, with yaw and roll turned by 180.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    const Vector3 x = Normalized(Cross(up, z));
    // `up` is zero or in line with `forward`, so it can't fix the roll; take the direct turn
    // instead.
    if (x == Vector3()) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Normalized(from), b = Normalized(to);
    return a == Vector3() || b == Vector3() ? Quaternion() : Quaternion(a, b);
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(a) * b;
    // q and -q are the same orientation, so the sign of w is dropped, which keeps the angle within
    // 0 to 180.
    return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    // A negative dot product means b is the far one of its two equal forms; flipping it gives the
    // shorter way.
    return glm::normalize(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // At 90 degrees apart, a limit of 30 gives t = 1/3. Equal orientations return early, before
    // the division.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace driftline

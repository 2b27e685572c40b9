/*
 * Angle, random, curve, easing and bounce helpers without state of their own. The angle functions
 * build on each other: ClampAngle wraps, ClampAngleTo180 folds the wrapped angle, and the last
 * clamp shifts the fold's upper range below zero. Both public bounce functions read one simulated
 * ball, whose hops are walked through from the start on each call.
 */
#include "framework/math/QKMath.h"

#include "engine/core/Random.h"

namespace driftline::QKMath {
namespace {

// The first hop of the bouncing ball, and how each later one shrinks.
constexpr float kHopSeconds = 0.31152266f;
// Path shares per unit of time: the first hop covers 0.3115 * 2.0868, about 0.65 of the path.
constexpr float kHopForwardSpeed = 2.0868065f;
// The hop lasts 2 * launch speed / gravity, so these constants must change together or the ball
// won't land at height 0.
constexpr float kHopLaunchSpeed = 7.788067f;
constexpr float kHopGravity = 50;
constexpr float kHopRebound = 0.7f;
constexpr float kHopFriction = 0.5f;

/// (share of the path, height)
Vector2 GetBounceVectorByTime(float elapsed, float bounces) {
    float time = Clamp01(elapsed), path = 0;
    float duration = kHopSeconds, forwardSpeed = kHopForwardSpeed, launchSpeed = kHopLaunchSpeed;
    // `bounces` counts the hops after the first, so 2 allows three. A negative count gives no hop
    // and a ball at rest at the start.
    for (float hop = 0; hop <= bounces; ++hop) {
        if (!(time > duration)) return {path + time * forwardSpeed, time * (launchSpeed - kHopGravity / 2 * time)};
        time -= duration;
        path += duration * forwardSpeed;
        // Duration and launch speed shrink by the same factor, which keeps each landing at height
        // 0. With the friction, each hop covers 0.7 * 0.5 = 0.35 of the share before it.
        duration *= kHopRebound;
        launchSpeed *= kHopRebound;
        forwardSpeed *= kHopFriction;
    }
    // All hops are used up: the ball lies where the last one landed, which can be short of the
    // path's end.
    return {path, 0};
}

}  // namespace

float ClampAngle(float angle) {
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 below.
    const float remainder = std::fmod(angle, 360.0f);
    return remainder < 0 ? remainder + 360 : remainder;
}

float ClampAngleTo180(float angle) {
    angle = ClampAngle(angle);
    // 120 becomes 60, and 200 becomes -20, which wraps to 340.
    return angle > 90 && angle <= 270 ? ClampAngle(180 - angle) : angle;
}

float ClampAngle90_to_Negative90(float angle) {
    angle = ClampAngleTo180(angle);
    // 340 becomes -20 and 270 becomes -90; angles up to 90 pass unchanged.
    return angle >= 270 ? angle - 360 : angle;
}

float AngleFromVector2(Vector2 v) {
    const Vector2 unit = Normalized(v);
    return ClampAngle(std::atan2(unit.y, unit.x) * kRadToDeg);
}

Vector2 Vector2FromAngle(float angle) {
    return {std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
}

float AbsoluteAngleBetweenTwoVectors(Vector2 from, Vector2 to) {
    const float angle = Angle(from, to);
    // The dot product with `from` turned a quarter counter-clockwise is positive when `to` lies on
    // that side. From +x to +y the angle is 90, so the clockwise way round is 270.
    return Dot(Vector2(-from.y, from.x), to) > 0 ? 360 - angle : angle;
}

Vector2 RotateVector2(Vector2 v, float angle) {
    // `turn` holds the cosine in x and the sine in y.
    const Vector2 turn = Vector2FromAngle(angle);
    return {v.x * turn.x - v.y * turn.y, v.y * turn.x + v.x * turn.y};
}

int RandomRangeExcept(int min, int max, int except) {
    // Starting at the excluded value forces the first draw. The loop can't end if the range holds
    // nothing else.
    int value = except;
    while (value == except) value = Random::Range(min, max);
    return value;
}

int RandomSign() {
    return Random::Range(0, 2) == 0 ? 1 : -1;
}

Vector2 GetPointInHermiteSpline(Vector2 startPoint, Vector2 endPoint, float startingTangentAngle,
                                float endingTangentAngle, float tangentStrenghtStart, float tangentStrenghtEnd,
                                float time) {
    const float t = Clamp01(time), t2 = t * t, t3 = t2 * t;
    const Vector2 startTangent = Vector2FromAngle(startingTangentAngle) * tangentStrenghtStart;
    const Vector2 endTangent = Vector2FromAngle(endingTangentAngle) * tangentStrenghtEnd;
    // The weights are 1 and 0 for the points at t = 0 and swap by t = 1, while both tangent
    // weights vanish at the ends. At t = 0.5 they are 0.5, 0.125, 0.5 and -0.125.
    return (2 * t3 - 3 * t2 + 1) * startPoint + (t3 - 2 * t2 + t) * startTangent + (3 * t2 - 2 * t3) * endPoint +
           (t3 - t2) * endTangent;
}

Vector3 GetPointInGravityThrowCurve(Vector3 p1, Vector3 p2, Vector3 gravity, float time, float tMax) {
    // Solves the throw equation for the starting velocity at time `tMax`, which must not be 0.
    // `time` isn't clamped, so the throw continues past p2.
    const Vector3 launchVelocity = (p2 - p1 - 0.5f * gravity * tMax * tMax) / tMax;
    return p1 + launchVelocity * time + 0.5f * gravity * time * time;
}

float EaseOutExpo(float currentTime, float startValue, float endValue, float totalTime) {
    // The curve alone would stop at 1 - 1/1024 of the way.
    if (currentTime == totalTime) return endValue;
    return LerpUnclamped(startValue, endValue, 1 - std::exp2(-10 * currentTime / totalTime));
}

float EaseInCirc(float currentTime, float startValue, float endValue, float totalTime) {
    const float t = currentTime / totalTime;
    // Needs a time within the total, as the root of a negative number is NaN. At t = 0.6 the
    // result is 1 - 0.8 = 0.2 of the way.
    return LerpUnclamped(startValue, endValue, 1 - std::sqrt(1 - t * t));
}

float EaseOutElastic(float currentTime, float startValue, float endValue, float totalTime) {
    constexpr float kSwings = 3.25f;  // Ends on a crossing, so that the end value is reached without a jump.
    const float t = Clamp01(currentTime / totalTime);
    return LerpUnclamped(startValue, endValue, 1 - std::exp2(-10 * t) * std::cos(2 * kPi * kSwings * t));
}

Vector2 Get2DBounceVector2AtAngle(Vector2 path, float elapsed, float bounces) {
    const Vector2 bounce = GetBounceVectorByTime(elapsed, bounces);
    // Only the share scales with `path`; the height is added straight up in y, however long or
    // steep the path is.
    return path * bounce.x + Vector2(0, bounce.y);
}

void GetBouncePathAndHeight(float elapsed, float& pathPercentage, float& bounceHeight, float bounces) {
    const Vector2 bounce = GetBounceVectorByTime(elapsed, bounces);
    pathPercentage = bounce.x;
    bounceHeight = bounce.y;
}

}  // namespace driftline::QKMath

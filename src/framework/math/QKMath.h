#pragma once

#include "engine/math/Vector.h"

namespace driftline {

class RectTransform;

/// Angles are in degrees, counter-clockwise from +x.
namespace QKMath {

enum class PivotPosition { TOP_LEFT, TOP_RIGHT, BOT_LEFT, BOT_RIGHT, CENTER };

/// Wraps into [0, 360).
float ClampAngle(float angle);
/// Reflects angles that point backwards across the vertical axis: the result is in [0, 90] or [270, 360).
float ClampAngleTo180(float angle);
/// The same, in [-90, 90].
float ClampAngle90_to_Negative90(float angle);
float AngleFromVector2(Vector2 v);
Vector2 Vector2FromAngle(float angle);
/// The clockwise angle from one to the other, in [0, 360).
float AbsoluteAngleBetweenTwoVectors(Vector2 from, Vector2 to);
Vector2 RotateVector2(Vector2 v, float angle);

/// In [min, max), which must hold a value other than `except`.
int RandomRangeExcept(int min, int max, int except);
int RandomSign();

Vector2 GetPointInHermiteSpline(Vector2 startPoint, Vector2 endPoint, float startingTangentAngle,
                                float endingTangentAngle, float tangentStrenghtStart, float tangentStrenghtEnd,
                                float time);
/// The point at `time` of a throw that leaves p1 at time 0 and reaches p2 at `tMax`.
Vector3 GetPointInGravityThrowCurve(Vector3 p1, Vector3 p2, Vector3 gravity, float time, float tMax);

float EaseOutExpo(float currentTime, float startValue, float endValue, float totalTime);
float EaseInCirc(float currentTime, float startValue, float endValue, float totalTime);
float EaseOutElastic(float currentTime, float startValue, float endValue, float totalTime);

/// A ball that hops along `path` as `elapsed` goes from 0 to 1, each hop lower and shorter than the last.
Vector2 Get2DBounceVector2AtAngle(Vector2 path, float elapsed, float bounces);
void GetBouncePathAndHeight(float elapsed, float& pathPercentage, float& bounceHeight, float bounces);

Vector3 GetRectTransformWorldPos(const RectTransform& t, PivotPosition pivotToReturn);
/// Where the pivot of `from` lies in the local space of `to`, as the screen shows them.
Vector2 ConvertLocalPosToRectTransform(const RectTransform& from, const RectTransform& to);

}  // namespace QKMath
}  // namespace driftline

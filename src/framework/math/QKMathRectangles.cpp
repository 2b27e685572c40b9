/*
 * Maps points of a rectangle out of its local space, either to the world or through the screen
 * into another rectangle's local space.
 */
#include "engine/canvas/RectTransform.h"
#include "framework/math/QKMath.h"

namespace driftline::QKMath {

Vector3 GetRectTransformWorldPos(const RectTransform& t, PivotPosition pivotToReturn) {
    const Rect rect = t.GetRect();
    // The rectangle lies in its transform's local z = 0 plane.
    const auto toWorld = [&](Vector2 local) { return TransformPoint(t.LocalToWorld(), {local, 0}); };
    switch (pivotToReturn) {
        case PivotPosition::TOP_LEFT: return toWorld({rect.x, rect.Max().y});
        case PivotPosition::TOP_RIGHT: return toWorld(rect.Max());
        case PivotPosition::BOT_LEFT: return toWorld(rect.Min());
        case PivotPosition::BOT_RIGHT: return toWorld({rect.Max().x, rect.y});
        case PivotPosition::CENTER: return toWorld(rect.Center());
    }
    // Reached only by a value outside the enumerators.
    return Vector3(0);
}

Vector2 ConvertLocalPosToRectTransform(const RectTransform& from, const RectTransform& to) {
    // The pivot is the local origin, and screen space serves as the step common to both
    // transforms.
    return to.ScreenToLocal(from.LocalToScreen(Vector2(0)));
}

}  // namespace driftline::QKMath

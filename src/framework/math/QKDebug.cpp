/*
 * Builds arrows and crosses out of single lines. Each arrow is a shaft plus head strokes that
 * start at the tip, and StrokeEnd finds where every stroke ends, so the variants differ only in
 * drawing interface, angles and colour handling.
 */
#include "framework/math/QKDebug.h"

#include "engine/math/Quaternion.h"
#include "engine/render/DebugDraw.h"

namespace driftline {
namespace {

// Degrees. 180 would run straight back along the shaft; 200 and 160 open 20 to either side, first
// by yaw and then by pitch.
constexpr Vector3 kHeadStrokeAngles[] = {{0, 200, 0}, {0, 160, 0}, {200, 0, 0}, {160, 0, 0}};

// The product applies from right to left: forward is tilted by `angles` in the arrow's own frame,
// and only then turned to the arrow's direction.
Vector3 StrokeEnd(Vector3 startPos, Vector3 endPos, Vector3 angles, float length) {
    return endPos + LookRotation(endPos - startPos, kUp) * FromEuler(angles) * kForward * length;
}

}  // namespace

void QKDebug::DrawArrow(Vector3 startPos, Vector3 endPos, Color color, float duration, float arrowHeadLength) {
    if (!DebugDraw::IsVisible()) return;
    DebugDraw::Line(startPos, endPos, color, duration);
    for (const Vector3& angles : kHeadStrokeAngles) {
        DebugDraw::Line(endPos, StrokeEnd(startPos, endPos, angles, arrowHeadLength), color, duration);
    }
}

void QKDebug::DrawPoint(Vector3 point, float size, Color color, float duration) {
    for (const Vector3& axis : {kUp, kRight})
        DebugDraw::Line(point - axis * size, point + axis * size, color, duration);
}

void QKDebug::DrawGizmoArrow(Vector3 startPos, Vector3 endPos, Color color, float arrowHeadLength) {
    // Gizmo lines take no colour argument, so it has to be set before the first one.
    Gizmos::SetColor(color);
    Gizmos::DrawLine(startPos, endPos);
    for (const Vector3& angles : kHeadStrokeAngles) {
        Gizmos::DrawLine(endPos, StrokeEnd(startPos, endPos, angles, arrowHeadLength));
    }
}

void DebugDrawExtension::DrawArrow(Vector3 startPos, Vector3 endPos, Color color, float duration,
                                   float arrowHeadLength) {
    DebugDraw::Line(startPos, endPos, color, duration);
    for (const float yaw : {180 + arrowHeadLength, 180 - arrowHeadLength}) {
        DebugDraw::Line(endPos, StrokeEnd(startPos, endPos, {0, yaw, 0}, arrowHeadLength));
    }
}

}  // namespace driftline

#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

/// Arrows and crosses made of debug lines; durations are in seconds.
namespace driftline::QKDebug {

void DrawArrow(Vector3 startPos, Vector3 endPos, Color color, float duration, float arrowHeadLength);
/// A cross along the world's up and right, reaching `size` each way.
void DrawPoint(Vector3 point, float size, Color color, float duration);
void DrawGizmoArrow(Vector3 startPos, Vector3 endPos, Color color, float arrowHeadLength);

}  // namespace driftline::QKDebug

namespace driftline::DebugDrawExtension {

/// Only the shaft has the colour and the duration. `arrowHeadLength` is also the angle of the two head strokes.
void DrawArrow(Vector3 startPos, Vector3 endPos, Color color, float duration, float arrowHeadLength);

}  // namespace driftline::DebugDrawExtension

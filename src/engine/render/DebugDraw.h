#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace driftline {

struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
    float expiry;  ///< In game time.
};

/// Lines over the world for developers. Nothing is kept unless they are visible.
namespace DebugDraw {

bool IsVisible();
void SetVisible(bool visible);
/// Lasts `duration` seconds of game time, and at least this frame.
void Line(Vector3 from, Vector3 to, Color color = {1, 1, 1, 1}, float duration = 0);
/// The lines that still last.
const std::vector<DebugLine>& Lines();

}  // namespace DebugDraw

/// Debug shapes of one frame in the colour last set; see RenderWorld::onDrawGizmos.
namespace Gizmos {

void SetColor(Color color);
void DrawLine(Vector3 from, Vector3 to);
void DrawSphere(Vector3 center, float radius);
/// A small star that marks a place.
void DrawIcon(Vector3 center);

}  // namespace Gizmos

}  // namespace driftline

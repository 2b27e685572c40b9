#pragma once

#include <memory>

#include "framework/input/QKTouch.h"

namespace driftline {

class Camera;

namespace InputHelper {

/// This frame's touches, in one shared list that the next call refills. The caller may remove entries.
std::vector<Touch>& GetTouches();
/// From pixels to 0..1 across the screen.
Vector2 GetNormalizedTouch(Vector2 touch);
bool IsTouchOnViewport(const Camera& camera, Vector2 t);
inline bool IsTouchOnViewport(const Camera& camera, const Touch& t) {
    return IsTouchOnViewport(camera, t.position);
}
inline Touch CopyTouch(const Touch& t) {
    return t;
}

/// Adds a synthetic finger to the debug list, or moves the one that has this id.
void AddDebugTouch(Vector2 screenPos, int id);
const std::vector<std::unique_ptr<QKTouch>>& DebugTouches();

}  // namespace InputHelper
}  // namespace driftline

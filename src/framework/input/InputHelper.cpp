/*
 * Gives access to the frame's touches and to a separate list of synthetic fingers; both live in
 * one service and are handed out by reference.
 */
#include "framework/input/InputHelper.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace driftline::InputHelper {
namespace {

struct Lists : EngineService {
    std::vector<Touch> tmpTouches;
    std::vector<std::unique_ptr<QKTouch>> debugTouches;
};

}  // namespace

std::vector<Touch>& GetTouches() {
    return Service<Lists>().tmpTouches = Input::Touches();
}

Vector2 GetNormalizedTouch(Vector2 touch) {
    return touch / Screen::Size();
}

bool IsTouchOnViewport(const Camera& camera, Vector2 t) {
    // The camera's rect is in fractions of the screen, hence the conversion from pixels.
    return camera.rect.Contains(GetNormalizedTouch(t));
}

void AddDebugTouch(Vector2 screenPos, int id) {
    auto& fingers = Service<Lists>().debugTouches;
    const auto known = std::ranges::find(fingers, id, &QKTouch::Id);
    // Position() still gives the old place here: a finger moved from (10, 10) to (13, 14) gets the
    // delta (3, 4).
    if (known != fingers.end()) {
        (*known)->touch = {id, TouchPhase::Moved, screenPos, screenPos - (*known)->Position()};
    } else {
        fingers.push_back(std::make_unique<QKTouch>(Touch{id, TouchPhase::Began, screenPos}));
        fingers.back()->touchStartTime = Time::RealNow();
    }
}

const std::vector<std::unique_ptr<QKTouch>>& DebugTouches() {
    return Service<Lists>().debugTouches;
}

}  // namespace driftline::InputHelper

/*
 * Turns placements of a finger into presses, moves and releases, by remembering which fingers are
 * down.
 */
#include "pilot/rider/Fingers.h"

#include "engine/platform/Input.h"

namespace driftline {

void Fingers::Place(int finger, std::optional<Vector2> position) {
    // A finger placed again is no longer a tap, so LiftTaps leaves it down.
    tapped_.erase(finger);
    if (!position) {
        if (down_.erase(finger)) Input::ReleaseFinger(finger);
        return;
    }
    if (down_.insert(finger).second) {
        Input::PressFinger(finger, *position);
    } else {
        Input::MoveFinger(finger, *position);
    }
    positions_[finger - kThumb] = *position;
}

void Fingers::Tap(int finger, Vector2 position) {
    // Lifting first makes a finger that is already down press anew instead of moving.
    Place(finger, {});
    Place(finger, position);
    tapped_.insert(finger);
}

void Fingers::LiftTaps() {
    // Loops over a copy, because Place erases from tapped_.
    for (const int finger : std::set<int>(tapped_)) Place(finger, {});
}

void Fingers::LiftAll() {
    while (!down_.empty()) Place(*down_.begin(), {});
}

std::optional<Vector2> Fingers::Position(int finger) const {
    return IsDown(finger) ? std::optional(positions_[finger - kThumb]) : std::nullopt;
}

}  // namespace driftline

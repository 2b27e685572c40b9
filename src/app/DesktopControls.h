#pragma once

#include <functional>
#include <optional>
#include <set>
#include "engine/math/Vector.h"

namespace driftline {

/// A run needs two fingers and the mouse is only one, so keys become further fingers. The game sees only touches.
///
/// Space holds the jump button, and S, D and W slide that finger to the wheel's slots. In the tube A and D hold a half
/// of the screen. Enter taps the tube's enter or exit button, and Escape the pause button, or in the menus the back
/// button (the device's back key is another thing: it quits a run).
class DesktopControls {
public:
    using KeyTest = std::function<bool(const char* keyName)>;

    /// Once before each frame.
    void Update(const KeyTest& isHeld);

private:
    /// Puts a finger down, moves it or lifts it.
    void Place(int finger, std::optional<Vector2> position);

    std::set<int> fingers_;  ///< Those that are down.
};

}  // namespace driftline

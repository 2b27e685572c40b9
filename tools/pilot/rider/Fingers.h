#pragma once

#include <optional>
#include <set>

#include "engine/math/Vector.h"

namespace driftline {

/// The fingers that one player has on the screen. Each is put down, moved or lifted before a frame runs.
class Fingers {
public:
    enum Finger { kThumb = 20, kWheel, kButton, kHalf };

    /// Puts the finger down there, moves it there, or lifts it.
    void Place(int finger, std::optional<Vector2> position);
    /// Down now, up before the next frame.
    void Tap(int finger, Vector2 position);
    /// Lifts the taps of the last frame. Once before each frame, ahead of any other call.
    void LiftTaps();
    void LiftAll();

    bool IsDown(int finger) const { return down_.contains(finger); }
    std::optional<Vector2> Position(int finger) const;

private:
    std::set<int> down_;
    std::set<int> tapped_;
    Vector2 positions_[4]{};
};

}  // namespace driftline

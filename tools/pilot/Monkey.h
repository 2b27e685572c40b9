#pragma once

#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "pilot/Hand.h"

namespace driftline {

/// Makes random gestures. Most are aimed at a control, since blind ones would seldom leave the first screen.
class Monkey {
public:
    Monkey(Pilot& pilot, uint64_t seed) : pilot_(pilot), hand_(pilot), random_(seed) {}

    /// One gesture and the pause after it. Returns what it did.
    std::string Fidget();

private:
    std::vector<SceneObject*> ReachableControls() const;
    std::string WorkControl();
    std::string GestureAnywhere();
    std::string_view TextFor(const SceneObject& field);
    /// Both fingers land in one frame.
    void TapBoth(Vector2 first, Vector2 second);
    Vector2 AnyPoint();
    bool Chance(float probability) { return random_.Value() < probability; }

    Pilot& pilot_;
    Hand hand_;
    RandomStream random_;
    /// Drawn anew in the menus: whether it leaves the next run's pause button alone, and so gets to the results.
    bool ridesToTheEnd_ = false;
};

}  // namespace driftline

#pragma once

#include <set>
#include <string>

#include "pilot/Pilot.h"
#include "surfer/body/SurferTypes.h"

namespace driftline {

class GameplayManager;

/// What a ride shows, for --shots: a picture at each change of what the surfer does, and a strip of frames the first
/// time that each move is seen.
class RidePictures {
public:
    /// Once after each frame of the run.
    void Watch(Pilot& pilot, const GameplayManager& run);
    /// Numbered in order with the pictures of the changes.
    void Shoot(Pilot& pilot, std::string_view what);

private:
    void BeginStrip(const char* move);
    std::optional<const char*> MoveBegun(const GameplayManager& run);

    SurfMode lastMode_ = SurfMode::LieOnBoard;
    int changes_ = 0;
    std::set<std::string> seen_;
    std::string strip_;  ///< The move being pictured, if any.
    int stripFrame_ = 0;
    double standingSince_ = -1;
};

}  // namespace driftline

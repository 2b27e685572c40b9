#pragma once

#include "surfer/tricks/Score.h"

namespace driftline {

/// One scored move.
struct ScoreEvent {
    float time = 0;  ///< Seconds into the heat.
    Score source = Score::Surfing;
    float score = 0;

    bool operator==(const ScoreEvent&) const = default;
};

}  // namespace driftline

/*
 * Adds up a board's stats from its parts.
 */
#include "frontend/gear/BoardData.h"

#include <algorithm>

namespace driftline {

Stats BoardData::BoardStats() const {
    constexpr float kMaxStat = 10;
    const auto total = [&](float Stats::*stat) {
        // Needs both type and fins set. Parts of 3, 5 and 4 make 12, held to 10.
        return std::clamp(addedStats.*stat + boardType->boardStats.*stat + finSetup->stats.*stat, 0.0f, kMaxStat);
    };
    return {total(&Stats::balance), total(&Stats::speed), total(&Stats::air), total(&Stats::handling)};
}

}  // namespace driftline

/*
 * Grades moves by their deviation, turns grades into point factors, and looks up the tricks on the
 * wheel, whose slots are checked on loading.
 */
#include "surfer/tricks/SurferTrickList.h"

#include <stdexcept>
#include "engine/assets/RegisterAsset.h"
#include "engine/render/Sprite.h"

namespace driftline {

REGISTER_ASSET(SurferTrickList)

MovePerformance MoveScore::EvaluatePerformance(float deviationFromPerfect) const {
    // The limits run from strictest to loosest and include their own value. With limits of 0.8,
    // 0.45 and 0.1, a deviation of 0.3 misses PERFECT and is GREAT.
    if (deviationFromPerfect <= deviationValuesForPerformace.z) return MovePerformance::PERFECT;
    if (deviationFromPerfect <= deviationValuesForPerformace.y) return MovePerformance::GREAT;
    if (deviationFromPerfect <= deviationValuesForPerformace.x) return MovePerformance::SLOPPY;
    return MovePerformance::FAIL;
}

float MoveScore::GetScoreForPerformance(MovePerformance performance) {
    switch (performance) {
        case MovePerformance::FAIL: return 0;
        case MovePerformance::SLOPPY: return 0.4f;
        case MovePerformance::PERFECT: return 1.25f;
        // GREAT lands here and leaves the points as they are.
        default: return 1;
    }
}

const TrickData& SurferTrickList::GetShowtimeTrick(int index, bool isShowtime) const {
    return allTricks.at((isShowtime ? showtimeTricks : normalTricks).at(index));
}

// Makes a bad index fail on loading instead of at a later lookup. Slots default to 0, so an empty
// trick list is refused too.
void SurferTrickList::OnLoaded() {
    for (const auto& wheel : {normalTricks, showtimeTricks}) {
        for (const int trick : wheel) {
            if (trick < 0 || trick >= std::ssize(allTricks)) {
                throw std::runtime_error("a wheel slot names trick " + std::to_string(trick) + ", which isn't listed");
            }
        }
    }
}

}  // namespace driftline

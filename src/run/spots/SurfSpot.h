#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Reflect.h"

namespace driftline {

/// The enumerator names are part of the leaderboard and replay keys, and the values are in the save file.
enum class SurfSpot : std::int32_t {
    HOSSEGOR,
    SNAPPER_ROCKS,
    BELLS_BEACH,
    CLOUDBREAK,
    J_BAY,
    MARGARET_RIVER,
    MENTAWAIS,
    PIPELINE,
    POSTINHO,
    SUPERTUBOS,
    TEAHUPOO,
    THE_BOX,
    TRESTLES,
    ULUWATU,
    WAVEPOOL,
};
REFLECT_ENUM(SurfSpot, HOSSEGOR, SNAPPER_ROCKS, BELLS_BEACH, CLOUDBREAK, J_BAY, MARGARET_RIVER, MENTAWAIS, PIPELINE,
             POSTINHO, SUPERTUBOS, TEAHUPOO, THE_BOX, TRESTLES, ULUWATU, WAVEPOOL)

/// The display name, which also keys the spot catalogue; empty for a value that is no spot.
std::string SurfSpotToString(SurfSpot spot);

/// The spot with exactly this display name; Hossegor for any other text.
SurfSpot SurfSportToEnum(std::string_view spotName);

}  // namespace driftline

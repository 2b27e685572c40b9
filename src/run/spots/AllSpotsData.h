#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {

/// The catalogue of spots by display name, in authored order.
class AllSpotsData : public Asset {
public:
    OrderedMap<std::string, AssetRef<SurfSpotData>> surfSpots;

    std::vector<AssetRef<SurfSpotData>> GetAllSpots() const;

    REFLECT(AllSpotsData, surfSpots)
};

}  // namespace driftline

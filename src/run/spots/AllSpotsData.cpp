/*
 * Registers the spot asset types and lists the catalogue's spots in the map's order, without their
 * names; an empty catalogue gives an empty list.
 */
#include "run/spots/AllSpotsData.h"

#include "engine/assets/RegisterAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "ocean/WaveAnimation.h"

namespace driftline {

REGISTER_ASSET(DayTimeData)
REGISTER_ASSET(SurfSpotData)
REGISTER_ASSET(AllSpotsData)

std::vector<AssetRef<SurfSpotData>> AllSpotsData::GetAllSpots() const {
    std::vector<AssetRef<SurfSpotData>> spots;
    for (const auto& [name, spot] : surfSpots) spots.push_back(spot);
    return spots;
}

}  // namespace driftline

/*
 * Loads the shipped spot catalogue and checks the agreements that lookups rest on: keys equal
 * names, names survive the trip to the enum and back, stages count up from one, and the sorted
 * spots carry their own position as index.
 */
#include "run/spots/AllSpotsData.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "run/hub/CareerProgress.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using AllSpotsDataTest = EngineTest;

TEST_F(AllSpotsDataTest, TheShippedCatalogueKeepsWhatTheGameReliesOn) {
    const auto catalogue = Assets::Load<AllSpotsData>("data/all_spots");
    for (const auto& [key, spot] : catalogue->surfSpots) {
        EXPECT_EQ(spot->spotName, key);
        // An unknown name would turn into Hossegor, so a misspelt key comes back different.
        EXPECT_EQ(SurfSpotToString(SurfSportToEnum(key)), key);
        int number = 0;
        for (const LevelInfo& stage : spot->levels) {
            EXPECT_EQ(stage.number, ++number) << key;
            EXPECT_EQ(std::ssize(stage.starRequirements), kStarsPerStage) << stage.name;
            EXPECT_TRUE(stage.waveType && stage.dayTime) << stage.name;
        }
    }
    auto spots = catalogue->GetAllSpots();
    ASSERT_FALSE(spots.empty());
    std::sort(spots.begin(), spots.end(), SurfSpotOrder());
    for (int i = 0; i < std::ssize(spots); ++i) EXPECT_EQ(spots[i]->spotIndex, i);
}

}  // namespace
}  // namespace driftline

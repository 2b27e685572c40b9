/*
 * Checks the mapping between spots and display names, which minds upper and lower case, turns an
 * unknown name into Hossegor and a number without a spot into an empty string.
 */
#include "run/spots/SurfSpot.h"

#include <gtest/gtest.h>

namespace driftline {
namespace {

TEST(SurfSpot, DisplayNamesMatchExactlyOrGiveHossegor) {
    EXPECT_EQ(SurfSpotToString(SurfSpot::CLOUDBREAK), "Cloud Break");
    EXPECT_EQ(SurfSportToEnum("J'Bay"), SurfSpot::J_BAY);
    EXPECT_EQ(SurfSportToEnum("Wavepool"), SurfSpot::WAVEPOOL);
    EXPECT_EQ(SurfSportToEnum("wavepool"), SurfSpot::HOSSEGOR);
    for (int noSpot : {-1, 15}) EXPECT_EQ(SurfSpotToString(static_cast<SurfSpot>(noSpot)), "");
}

}  // namespace
}  // namespace driftline

/*
 * Walks one showtime meter through filling, showtime and running dry, in a single chain of calls
 * where each result depends on those before it.
 */
#include "run/heats/ShowtimeMeter.h"

#include <gtest/gtest.h>

namespace driftline {
namespace {

TEST(ShowtimeMeter, ShowtimeRunsFromFullToEmptyWithItsOwnRates) {
    ShowtimeMeter meter;
    EXPECT_FALSE(meter.AddPoints(1, true));
    meter.Drain(1);
    EXPECT_FALSE(meter.AddPoints(100, false));
    EXPECT_FLOAT_EQ(meter.Fraction(), 335.0f / 500);
    // At 335 of 500 the meter lacks 165, so these 200 points fill it. True marks the filling
    // itself: the next addition, already in showtime, returns false.
    EXPECT_TRUE(meter.AddPoints(200, false));

    meter.Drain(1);
    EXPECT_FALSE(meter.AddPoints(100, false));
    EXPECT_FLOAT_EQ(meter.Fraction(), 0.6f);
    EXPECT_TRUE(meter.IsShowtime());
    meter.Drain(1.3f);
    EXPECT_FALSE(meter.IsShowtime());
    EXPECT_EQ(meter.Fraction(), 0);
}

}  // namespace
}  // namespace driftline

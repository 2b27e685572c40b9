/*
 * Checks the stamp's text format and when a prompt is due again.
 */
#include "run/hub/PromptStamp.h"

#include <gtest/gtest.h>

namespace driftline {
namespace {

using namespace std::chrono;

TEST(PromptStampTest, IsDueWithoutAStampOrADayAfterAReadableOne) {
    const DateTime now = sys_days(2026y / 3 / 2) + 14h + 5min;
    EXPECT_EQ(FormatPromptStamp(now), "03/02/2026 14:05:00");
    for (const char* stamp : {"", "x", "03/01/2026 14:05:00"}) EXPECT_TRUE(IsPromptDue(stamp, now)) << stamp;
    // One minute short of a day is too early. Malformed or impossible dates are not due either,
    // however old they look, unlike an empty stamp or the lone x.
    for (const char* stamp : {"03/01/2026 14:06:00", "3/1/2020 14:05:00", "02/31/2020 14:05:00", "yesterday"}) {
        EXPECT_FALSE(IsPromptDue(stamp, now)) << stamp;
    }
}

}  // namespace
}  // namespace driftline

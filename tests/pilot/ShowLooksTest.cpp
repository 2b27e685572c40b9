/*
 * Runs ShowLooks on a pilot with default options and expects no logged error.
 */
#include <gmock/gmock.h>

#include "pilot/Commands.h"

namespace driftline {
namespace {

TEST(ShowLooksTest, EveryShippedItemBuildsAWholeSurfer) {
    Pilot pilot({});
    ShowLooks(pilot);
    EXPECT_THAT(pilot.log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace driftline

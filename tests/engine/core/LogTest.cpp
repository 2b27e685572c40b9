/*
 * Checks that nested log captures each keep messages from their own level up, even with printing
 * off.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace driftline {
namespace {

TEST(LogTest, ACaptureKeepsItsLevelAndAboveWhileItLives) {
    Log::SetPrintedLevel(LogLevel::Off);
    LogCapture everything;
    {
        LogCapture errors(LogLevel::Error);
        Log::Info("the tide turns");
        Log::Warning("the swell drops");
        Log::Error("the board snaps");
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_EQ(errors.lines[0].text, "the board snaps");
    }
    Log::Error("the leash breaks");
    // The inner capture takes nothing away from the outer one: three lines from the block and one
    // after it make 4.
    EXPECT_EQ(everything.lines.size(), 4u);
    EXPECT_EQ(everything.Errors(), (std::vector<std::string>{"the board snaps", "the leash breaks"}));
}

}  // namespace
}  // namespace driftline

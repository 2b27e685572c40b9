/*
 * Checks that quick touches are spread over frames so that no phase is lost, and that preferences
 * outlast a restart.
 */
#include "engine/platform/Input.h"

#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, AFingerGetsOneRecordAFrameHoweverFastItActs) {
    Input::PressFinger(1, {10, 10});
    Input::MoveFinger(1, {15, 10});
    Input::MoveFinger(1, {20, 10});
    Input::ReleaseFinger(1);
    Input::PressFinger(1, {50, 50});
    // All five calls come before the first frame. The moves from 10 to 20 are folded into the
    // release, which reports 10, and the second press waits for a frame of its own.
    const std::pair<TouchPhase, float> expected[] = {
        {TouchPhase::Began, 0}, {TouchPhase::Ended, 10}, {TouchPhase::Began, 0}, {TouchPhase::Stationary, 0}};
    for (const auto& [phase, moved] : expected) {
        RunFrames();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].deltaPosition.x, moved);
    }
}

TEST_F(PlatformTest, PreferencesSurviveARestart) {
    Preferences::SetString("name", "Zoë \"Z\"");
    Preferences::SetInt("link", -3);
    Restart();
    EXPECT_EQ(Preferences::GetString("name"), "Zoë \"Z\"");
    EXPECT_EQ(Preferences::GetInt("link"), -3);
}

}  // namespace
}  // namespace driftline

/*
 * Loads the small development scenes by name and checks what they do on their own while frames
 * run: the debug helpers, the timed splash screen and the foam study's wave.
 */
#include <gmock/gmock.h>

#include "engine/canvas/TextLabel.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "ocean/WaveGenerator.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

class DevScenesTest : public EngineTest {};

TEST_F(DevScenesTest, TheDebugHelpersShowTheFrameRateAndHideTheAuthorsNotes) {
    LoadScene("dev/run_debug");
    // Set after the load, so a target of 60 further down shows that the scene put it back itself.
    Time::SetTargetFrameRate(30);
    RunFrames(60);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_THAT(Scenes::FindObject("FrameRate")->GetComponent<TextLabel>()->text, testing::StartsWith("60 FPS\n"));
    EXPECT_FALSE(Scenes::FindObject("Screen")->Find("AuthorsNote")->IsActiveSelf());
}

TEST_F(DevScenesTest, TheSplashOpensTheMenusAfterTwoSeconds) {
    WriteAsset("scenes/MenuScene.json", R"({"objects": []})");
    LoadScene("dev/splash");
    // Stopping at 1.9 and again at 2.1 seconds brackets the two-second delay.
    RunSeconds(1.9f);
    EXPECT_EQ(Scenes::CurrentName(), "dev/splash");
    RunSeconds(0.2f);
    EXPECT_EQ(Scenes::CurrentName(), "MenuScene");
}

TEST_F(DevScenesTest, TheFoamStudyHoldsTheSpotsLargestWave) {
    LoadScene("dev/foam_study");
    RunFrames(2);
    EXPECT_FLOAT_EQ(WaveGenerator::GetPlayableWave()->pointSize.y, 0.34f);
}

}  // namespace
}  // namespace driftline

/*
 * Checks how a spot is presented in the menus and in a run: which spot the first menu opens on,
 * the surfer's run to the water, and the lighting of a stage in play. The menu tests open the main
 * menu first, because Presentation() reaches its object through the menus. The run test changes
 * the stage's own data and applies it again without reloading.
 */
#include "run/spots/SpotsPresentation.h"

#include "frontend/character/CharacterVisuals.h"
#include "frontend/menu/MenuTest.h"
#include "engine/render/RenderSettings.h"
#include "run/RunSceneTest.h"
#include "run/spots/DayTimeData.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {
namespace {

class SpotsPresentationTest : public MenuTest {
protected:
    static SpotsPresentation& Presentation() { return *Menus().menuPresentation; }
};

TEST_F(SpotsPresentationTest, TheFirstMenuOfALaunchOpensOnTheFurthestSpotTheStarsOpen) {
    OpenMainMenu();
    EXPECT_EQ(Hub().SelectedSpot(), "Snapper Rocks");
    for (const auto& [stars, spot] : {std::pair{9, "Trestles"}, std::pair{21, "Hossegor"}, std::pair{500, "Teahupoo"}}) {
        PretendStars(stars);
        // SceneChanged clears this flag, so it is raised again for each star count; otherwise the
        // second round would keep the spot chosen in the first.
        Hub().isFirstTimeMenuScene = true;
        Presentation().SceneChanged();
        EXPECT_EQ(Hub().SelectedSpot(), spot) << stars;
        EXPECT_FALSE(Hub().isFirstTimeMenuScene);
    }
    // Later menu visits keep the player's own choice.
    Hub().SetSelectedSpot("Uluwatu");
    Presentation().SceneChanged();
    EXPECT_EQ(Hub().SelectedSpot(), "Uluwatu");
}

TEST_F(SpotsPresentationTest, TheSurferRunsToTheSpotsWaypointOnceHoweverOftenAsked) {
    OpenMainMenu();
    Presentation().InstantiateSurfSpot("Bells Beach");
    const SurfSpotData& spot = *Presentation().spotData;
    ASSERT_GT(spot.velocity, 0);
    int arrivals = 0;
    const Callback<void()> arrive{&Presentation(), [&arrivals] { ++arrivals; }};
    Presentation().SurferRunToWater(arrive);
    pilot->RunSeconds(0.2f);
    // Asked again with the same callback a moment into the run. Starting over or queueing a second
    // run would raise arrivals to two.
    Presentation().SurferRunToWater(arrive);
    // Waits on the callback and not on a fixed time, as the length of the run depends on the
    // spot's waypoint and velocity.
    pilot->RunUntil([&] { return arrivals > 0; }, "the water", 20);
    // Measured as soon as the arrival is told, because the surfer is put back at the origin
    // afterwards.
    EXPECT_LT(glm::distance(Hub().GetSurfer()->Object().Position(), spot.waypoint), 0.3f);
    // Time for a second arrival to show itself, and for the return to the sand.
    pilot->RunSeconds(2);
    EXPECT_EQ(arrivals, 1);
    // Back on the sand, so that the menus find them where they left them.
    EXPECT_EQ(Hub().GetSurfer()->Object().Position(), Vector3(0));
}

class RunPresentationTest : public RunSceneTest {
protected:
    RunPresentationTest() : RunSceneTest(GameMode::CAREER, 90) {}
};

TEST_F(RunPresentationTest, ATunedTimeOfDayIsAppliedAgainWhileTheStageRuns) {
    RunFrames(2);
    const LevelInfo& stage = hub->GetCurrentLevelInfo();
    ASSERT_TRUE(stage.dayTime);
    // Changed on the data the running stage refers to, so Apply has to read it afresh for the new
    // colour to reach the render settings.
    stage.dayTime->ambientColorIngame = Color(0.25f, 0.5f, 0.75f, 1);
    DayTimeData::Apply();
    EXPECT_EQ(RenderSettings::Current().ambientColor, stage.dayTime->ambientColorIngame);
    EXPECT_EQ(rules->surfToLeft, stage.isInvertedSurfing);
}

}  // namespace
}  // namespace driftline

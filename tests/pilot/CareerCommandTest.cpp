/*
 * Plays a career of one spot and one attempt through PlayCareer and checks the numbers that its
 * report gives.
 */
#include "engine/assets/Assets.h"
#include "pilot/Commands.h"
#include "pilot/PilotTest.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {
namespace {

using CareerCommandTest = PilotTest;

// The key must be in the report and hold a number, because the converted value is dereferenced
// unchecked.
double Number(const Report& report, const char* key) {
    return *report.at(key).As<double>();
}

TEST_F(CareerCommandTest, TheFirstSpotGivesItsStarsAndOpensTheNext) {
    // Short heats: a good rider still earns a beginner's stars in them.
    Assets::Load<SurfSpotData>("data/spots/snapper_rocks")->heatTime = 12;
    const Report report = PlayCareer(*pilot, {.skill = 1, .spots = 1, .attempts = 1});
    EXPECT_EQ(Number(report, "maxStars"), 9);
    EXPECT_GE(Number(report, "stars"), 5);
    // The first spot counts too, so 2 means that its stars opened one more.
    EXPECT_GE(Number(report, "spotsOpen"), 2);
    EXPECT_EQ(Number(report, "stagesLocked"), 0);
    EXPECT_GT(Number(report, "lettersFound"), 0);
}

}  // namespace
}  // namespace driftline

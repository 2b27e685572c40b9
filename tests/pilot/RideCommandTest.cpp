#include "engine/assets/Assets.h"
#include "pilot/Commands.h"
#include "pilot/PilotTest.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {
namespace {

constexpr float kShortHeat = 12;
constexpr float kDrawnHeat = 4;  ///< Drawing is slow: a few moves are enough.

/// Stages of Snapper Rocks with short heats.
class RideCommandTest : public PilotTest {
protected:
    Report RideStage(int stage, float skill, float heatSeconds = kShortHeat) {
        AssetRef<SurfSpotData> spot = Assets::Load<SurfSpotData>("data/spots/snapper_rocks");
        spot->heatTime = heatSeconds;
        return Ride(*pilot, {.spot = "Snapper Rocks", .stage = stage, .skill = skill});
    }
    static double Number(const Report& report, const char* key) { return *report.at(key).As<double>(); }
};

TEST_F(RideCommandTest, TheSameSeedRidesTheSamePathDrawnOrNot) {
    const Report undrawn = RideStage(2, 1);
    options.shots = folder.Path() / "shots";
    options.size = "320x180";
    // A new install again: what the first ride taught would change the lessons of the second. Its folder lies in
    // the fixture's, which outlives the game that saves into it as it quits.
    options.dataDir = folder.Path() / "second_install";
    std::filesystem::create_directory(options.dataDir);
    Relaunch();
    const Report drawn = RideStage(2, 1);
    EXPECT_EQ(*drawn.at("hash").As<std::string>(), *undrawn.at("hash").As<std::string>());
    EXPECT_EQ(Number(drawn, "total"), Number(undrawn, "total"));
    EXPECT_FALSE(std::filesystem::is_empty(options.shots));
}

TEST_F(RideCommandTest, PlaysThreeHeatsAndReportsThem) {
    const Report report = RideStage(1, 1);
    const auto& heats = *report.at("heats").As<DataNode::List>();
    ASSERT_EQ(heats.size(), 3u);
    for (const DataNode& heat : heats) EXPECT_GT(*heat.As<double>(), 0);
    EXPECT_EQ(Number(report, "wipeouts"), 0);
    EXPECT_GE(Number(report, "gameSeconds"), 3 * kShortHeat);
    EXPECT_FALSE(report.at("moves").As<DataNode::Object>()->empty());
}

TEST_F(RideCommandTest, ARiderWhoNeverTouchesTheWaveFallsScoresNothingAndStillFinishes) {
    const Report report = RideStage(2, 0);
    EXPECT_GE(Number(report, "wipeouts"), 3);
    EXPECT_EQ(Number(report, "total"), 0);
    EXPECT_TRUE(report.at("moves").As<DataNode::Object>()->empty());
}

TEST_F(RideCommandTest, RefusesAStageThatDoesNotExist) {
    EXPECT_THROW(Ride(*pilot, {.spot = "Atlantis", .stage = 1}), BadArgument);
    EXPECT_THROW(Ride(*pilot, {.spot = "Snapper Rocks", .stage = 4}), BadArgument);
}

}  // namespace
}  // namespace driftline

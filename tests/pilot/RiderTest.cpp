/*
 * Lets a Rider play the first heat of a stage on seven wave shapes and checks the tally it leaves.
 * RideHeat puts the shape into the spot data, hooks the rider into the frame loop and runs until
 * the heat is over or a test's own condition holds. The tests then judge falls, moves and grades:
 * skill 1 must show what the shape allows, skill 0 must fall.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "ocean/WaveAnimation.h"
#include "pilot/MenuSteps.h"
#include "pilot/PilotTest.h"
#include "pilot/rider/Rider.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "run/spots/SurfSpotData.h"
#include "surfer/body/Surfer.h"

namespace driftline {
namespace {

using testing::Contains;
using testing::Key;

struct Shape {
    const char* name;
    bool hasTube;

    // GoogleTest finds this by the argument's type and prints the name where it would otherwise
    // dump the bytes.
    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }
};

constexpr float kHeatSeconds = 90;

/// A stage's first heat on each wave shape, ridden by the pilot.
class RiderTest : public PilotTest, public testing::WithParamInterface<Shape> {
protected:
    /// Rides until the first heat ends or `stop` holds.
    RideTally RideHeat(float skill, const std::function<bool(const Rider&)>& stop = {}) {
        BootToMenus(*pilot);
        GameManager& hub = *GameManager::Instance();
        hub.SetSelectedSpot("Snapper Rocks");
        hub.currentSpotStage = 0;
        AssetRef<SurfSpotData> spot = hub.GetSurfSpotData();
        // Length and shape go into the spot data before the scene loads, so that the run starts
        // with them.
        spot->heatTime = kHeatSeconds;
        spot->levels[0].waveType = Assets::Load<WaveAnimation>(std::string("data/waves/") + GetParam().name);

        Rider rider(skill, 7);
        pilot->beforeFrame = [&] { rider.Play(); };
        pilot->LoadScene("GameplayScene");
        const auto isOver = [&] {
            const GameplayManager* run = GameplayManager::Instance();
            // The first heat is number 0, so a higher one means it is over. `stop` is tested
            // first, as calling an empty std::function throws.
            return !run || run->nHeat > 0 || (stop && stop(rider));
        };
        pilot->RunUntil(isOver, "the end of the heat", kHeatSeconds + 30);
        // The hook refers to the local rider, so it must not outlive this function.
        pilot->beforeFrame = {};
        return rider.Tally();
    }
};

TEST_P(RiderTest, AnExpertRidesTheHeatWithoutAFallAndDoesEveryMoveThatTheWaveAllows) {
    const RideTally tally = RideHeat(1);
    EXPECT_EQ(tally.wipeouts, 0);
    EXPECT_THAT(tally.moves, testing::AnyOf(Contains(Key("FrontGrab")), Contains(Key("BackGrab"))));
    std::vector<std::string> expected{"Cutback", "Aerial", "AerialRotation", "AlleyOop", "Superman", "BacksideAir"};
    if (GetParam().hasTube) expected.push_back("Pipe");
    for (const std::string& move : expected) EXPECT_THAT(tally.moves, Contains(Key(move)));
    if (!GetParam().hasTube) {
        EXPECT_THAT(tally.moves, testing::Not(Contains(Key("Pipe"))));
    }
    EXPECT_THAT(tally.grades, testing::Not(Contains(Key("FAIL"))));
}

TEST_P(RiderTest, ARiderWhoNeverTouchesTheWaveFalls) {
    // Stops at the first fall: a whole heat could hold several, and the count below must be 1.
    const RideTally tally = RideHeat(0, [](const Rider& rider) { return rider.Tally().wipeouts > 0; });
    EXPECT_EQ(tally.wipeouts, 1);
    EXPECT_TRUE(tally.moves.empty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, RiderTest,
                         testing::Values(Shape{"mellow", false}, Shape{"long_wall", false},
                                         Shape{"beach_barrel", true}, Shape{"heavy_barrel", true},
                                         Shape{"slab", true}, Shape{"pool", true}, Shape{"point_break", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace driftline

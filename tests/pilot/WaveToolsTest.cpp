#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "pilot/PilotTest.h"

namespace driftline {
namespace {

class WaveToolsTest : public PilotTest {
protected:
    WaveToolsTest() {
        options.size = "640x360";
        Relaunch();
        pilot->LoadScene("dev/wave_tools");
        pilot->RunSeconds(0.5f);
    }
};

TEST_F(WaveToolsTest, SlowsTheBuoyAndBackAgain) {
    const Animator* buoy = Scenes::FindObject("Buoy")->GetComponent<Animator>();
    hand->Tap("SlowDown");
    pilot->RunSeconds(1);
    EXPECT_FLOAT_EQ(buoy->speed, 0.1f);
    hand->Tap("SlowDown");
    pilot->RunSeconds(1);
    EXPECT_FLOAT_EQ(buoy->speed, 1);
}

TEST_F(WaveToolsTest, ReportsWhereTheLineCrossesTheChain) {
    hand->Tap("Cross");
    pilot->RunFrames(2);
    // The S-shaped chain rises to 1.44 before it dips, so the level line y = 1 cuts its hump twice.
    EXPECT_EQ(pilot->log.Count("Intersection  = "), 2);
}

}  // namespace
}  // namespace driftline

/*
 * Loads the ride tuning scene and works its toolbar as a player would, by tapping. Each effect is
 * read from the live GameplayManager, so the test covers the way from a button to the controller,
 * the heat clock and the surfer.
 */
#include "engine/canvas/TextLabel.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "pilot/PilotTest.h"
#include "run/heats/GameplayManager.h"
#include "surfer/body/Surfer.h"
#include "surfer/control/SurfControllerNew.h"

namespace driftline {
namespace {

class RideTuningTest : public PilotTest {
protected:
    RideTuningTest() {
        options.size = "640x360";
        // The base constructor has launched the game before `size` was set, so it takes a second
        // launch to apply it.
        Relaunch();
        pilot->LoadScene("dev/ride_tuning");
        pilot->RunSeconds(1);
    }
};

// The bar opens from its button and tunes the controller of the ride under way.
TEST_F(RideTuningTest, TheToolbarOpensAndTunesTheRide) {
    GameplayManager& run = *GameplayManager::Instance();
    // The buttons of the closed bar exist and have a tap point too, but it lies at or beyond the
    // right edge.
    const auto isOnScreen = [] { return Hand::TapPoint(*Scenes::FindObject("SwivelUp"))->x < Screen::Width(); };
    EXPECT_FALSE(isOnScreen());
    hand->Tap("Tune");
    pilot->RunSeconds(0.5f);
    EXPECT_TRUE(isOnScreen());
    const float swivel = run.surfController->touchDeltaSwivelInfluence;
    hand->Tap("SwivelUp");
    EXPECT_FLOAT_EQ(run.surfController->touchDeltaSwivelInfluence, swivel + 1);
    EXPECT_EQ(Scenes::FindObject("SwivelSpeed")->GetComponent<TextLabel>()->text, fmt::to_string(swivel + 1));

    const float remaining = run.heatTimeRemaining;
    hand->Tap("MoreTime");
    EXPECT_GT(run.heatTimeRemaining, remaining + 299);
    hand->Tap("ToLane");
    EXPECT_FLOAT_EQ(run.surfer->currentCrestDistance, 8);
}

}  // namespace
}  // namespace driftline

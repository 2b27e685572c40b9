#include "engine/assets/Assets.h"
#include "pilot/Commands.h"
#include "run/heats/GameplayManager.h"
#include "run/spots/SurfSpotData.h"
#include "services/tutorial/TutorialTest.h"
#include "surfer/control/SurfControllerNew.h"

namespace driftline {
namespace {

constexpr const char* kLockingPause = R"(
  {"name": "Stop", "TutorialEvent": {"type": "InGame", "pauseGame": true, "timeLock": "StartAndStop",
    "scoreLock": "StartAndStop", "jumpLock": "StartAndStop", "showtimeLock": "Begin", "tutorialTimeout": 3,
    "displayText": true, "texts": ["Hold on."], "endConditions": [{"type": "Time", "time": 1}]}})";

class TutorialRunTest : public TutorialTest {
protected:
    void StartRun(const std::string& steps) {
        BootToMenus(*pilot);
        UseTree(steps);
        pilot->LoadScene("GameplayScene");
    }
    static GameplayManager& Run() { return *Ref(GameplayManager::Instance()); }
};

TEST_F(TutorialRunTest, APausingStepLocksTheRunUntilItsTimeOutThenLetsGoOfAllButWhatItBegan) {
    StartRun(kLockingPause);
    ASSERT_TRUE(AwaitStep("Stop"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Run().timeLock && Run().scoreLock && Run().showtimeLock && Run().surfController->JumpLock());
    // Game time stands still, so its end condition never holds: only the real-time limit ends it.
    pilot->RunSeconds(2);
    EXPECT_EQ(Current(), "Stop");
    pilot->RunUntil([] { return IsDone("Stop"); }, "the time-out", 3);
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_FALSE(Run().timeLock || Run().scoreLock || Run().surfController->JumpLock());
    EXPECT_TRUE(Run().showtimeLock);
}

TEST_F(TutorialRunTest, LeavingTheRunInTheMiddleOfAPauseLeavesNoPause) {
    StartRun(R"({"name": "Wait", "TutorialEvent": {"type": "InGame", "pauseGame": true, "tutorialTimeout": 0,
                 "displayText": true, "texts": ["Tap me."], "endConditions": [{"type": "WaitText"}]}})");
    ASSERT_TRUE(AwaitStep("Wait"));
    EXPECT_EQ(Time::Scale(), 0);
    pilot->LoadScene("MenuScene");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Current(), "");
    EXPECT_FALSE(DialogBox::masterDialog()->talking());
}

// The shipped lessons on a new install, for a rider who falls and answers the coach only when it stops the ride.
TEST_F(TutorialRunTest, ACarelessBeginnerGetsThroughTheFirstStageWithTheLessonsOn) {
    AssetRef<SurfSpotData> spot = Assets::Load<SurfSpotData>("data/spots/snapper_rocks");
    spot->heatTime = 40;
    const Report report = Ride(*pilot, {.spot = "Snapper Rocks", .stage = 1, .skill = 0.2f});
    EXPECT_EQ(report.at("heats").As<DataNode::List>()->size(), 3u);
    EXPECT_TRUE(IsStarted("RideWelcome"));
    EXPECT_TRUE(IsStarted("RideSteer"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Current(), "");
}

}  // namespace
}  // namespace driftline

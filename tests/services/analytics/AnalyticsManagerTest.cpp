/*
 * Drives the analytics manager and reads back what it wrote, as events looked up by age and as
 * text in the report file. The event test goes through a save and a relaunch, so it needs the save
 * system that Launch builds beside the manager. The other tests search the report for exact pieces
 * of JSON, which makes field names and their order part of what is checked. Some reports are made
 * without Launch, as the static calls work with no manager in the scene.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "framework/save/SaveSystem.h"
#include "run/hub/GameManager.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

class AnalyticsManagerTest : public EngineTest {
protected:
    void Launch() {
        Build(R"({"SaveSystem": {"loadOnStart": true}})");
        Build(R"({"AnalyticsManager": {}})");
        RunFrames(2);
    }
    // Reads the file from the device's data folder and takes the value without a check, so a test
    // has to report something before it calls this.
    static std::string Reports() {
        return std::string(
            AsText(Service<Files>().Read(Service<Device>().dataFolder / AnalyticsService::kFileName).value()));
    }
};

TEST_F(AnalyticsManagerTest, EventsAgeByEachClockAndSurviveARelaunch) {
    Launch();
    AnalyticsManager::RegisterEventWithString("Buy", "Board-1");
    // Stopping game time for 120 frames makes the clocks part: with a limit of 1, the RT check
    // still finds the event while the unscaled one has let it go.
    Time::SetScale(0);
    RunFrames(120);
    EXPECT_TRUE(AnalyticsManager::IsEventRT("Buy", 1));
    EXPECT_FALSE(AnalyticsManager::IsEventUnscaled("Buy", 1));
    EXPECT_FALSE(AnalyticsManager::GetEventData("Buy", 1));

    SaveSystem::Save(0.0f);
    // The save has to be written out before Restart ends the engine, or there would be nothing to
    // load the event from.
    SaveSystem::Flush();
    Restart();
    // Gone until the next Launch, which shows that the event returns through the save and not
    // through memory left over from before.
    EXPECT_FALSE(AnalyticsManager::IsEvent("Buy"));
    Launch();
    // Asserted, because the next line reads through the result.
    ASSERT_TRUE(AnalyticsManager::GetEventData("Buy", 60));
    EXPECT_EQ(AnalyticsManager::GetEventData("Buy", 60)->str, "Board-1");
    EXPECT_FALSE(AnalyticsManager::IsEventRT("Buy", 9.9f));
    AnalyticsManager::ResetEvent("Buy");
    EXPECT_FALSE(AnalyticsManager::IsEvent("Buy"));
}

TEST_F(AnalyticsManagerTest, OnlyTheFirstCompletionReportsSessionDepth) {
    Launch();
    AnalyticsManager::RegisterLevel("Trestles", 12, 0, false, true);
    // The index 120 holds the 12 and the 0 passed above.
    EXPECT_NE(Reports().find(R"({"name":"Trestles","index":120})"), std::string::npos);
    EXPECT_EQ(Reports().find("SessionDepth"), std::string::npos);
    for (int i = 0; i < 2; ++i) AnalyticsManager::RegisterLevel("Trestles", 12, 0, false, false);
    EXPECT_NE(Reports().find("SessionDepth"), std::string::npos);
    // The first and the last occurrence are the same one, so two completions gave a single entry.
    EXPECT_EQ(Reports().find("SessionDepth"), Reports().rfind("SessionDepth"));
}

TEST_F(AnalyticsManagerTest, ALoadingTimeNamesTheMachineAndItsGraphicsInTheirOrder) {
    Service<Device>().graphicsDeviceName = "llvmpipe";
    Service<Device>().graphicsDeviceVendor = "Mesa";
    AnalyticsManager::RegisterLoading("init", 0.5f);
    const std::string report = Reports();
    EXPECT_NE(report.find(R"("graphicsDevice":"llvmpipe")"), std::string::npos) << report;
    std::vector<size_t> places;
    for (const char* name : {"type", "duration", "device", "model", "graphicsDevice", "graphicsType", "graphicsVendor",
                             "graphicsMemorySize", "OS", "processor", "processorType"}) {
        // The quotes and the colon belong to the search: without them, a look for type or device
        // could stop inside a longer name or a value.
        places.push_back(report.find(fmt::format(R"("{}":)", name)));
        EXPECT_NE(places.back(), std::string::npos) << name;
    }
    EXPECT_TRUE(std::ranges::is_sorted(places));
}

TEST_F(AnalyticsManagerTest, TheReportFileStaysBounded) {
    // Offers 300,000 characters of names. If the file's limit is raised beyond that, the count
    // here has to rise too, or the limit is no longer reached.
    for (int i = 0; i < 300; ++i) AnalyticsManager::RegisterScreen(std::string(1000, 'x'));
    EXPECT_LE(Reports().size(), AnalyticsService::kMaxFileBytes);
}

TEST_F(AnalyticsManagerTest, QuittingNamesTheRunOrMenuScreenAndSkipsWhatIsMissing) {
    Launch();
    AnalyticsManager& manager = *AnalyticsManager::Instance();
    // Puts one entry in the file, so that Reports() has something to read while nothing is
    // reported on quitting.
    AnalyticsManager::RegisterScreen("Boot");
    manager.OnQuit();
    EXPECT_EQ(Reports().find("AppQuit"), std::string::npos) << "reported without a hub";

    Build(R"({"template": "templates/managers/game"})");
    RunFrames(2);
    GameManager& hub = *GameManager::Instance();
    // The hub now claims to be in the menus although no menu controller exists to name the screen.
    hub.gameScene = GameScene::MENU;
    manager.OnQuit();
    EXPECT_EQ(Reports().find("AppQuit"), std::string::npos) << "reported without a menu controller";

    hub.SetSelectedSpot("Trestles");
    hub.currentSpotStage = 2;
    hub.gameScene = GameScene::INGAME;
    manager.OnQuit();
    EXPECT_NE(Reports().find(R"({"screen":"Ingame_12"})"), std::string::npos);
}

}  // namespace
}  // namespace driftline

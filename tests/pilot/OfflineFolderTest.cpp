/*
 * Starts the game on a data folder whose database can't be opened, and checks that it falls back
 * to offline play with usable menus.
 */
#include <filesystem>

#include "engine/assets/Assets.h"
#include "frontend/menu/MenusUIManager.h"
#include "pilot/Commands.h"
#include "pilot/MenuSteps.h"
#include "pilot/PilotTest.h"
#include "run/spots/SurfSpotData.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

// A data folder where the built-in service can't keep its database, as when the disk is full or read-only.
class OfflineFolderTest : public testing::Test {
protected:
    OfflineFolderTest() {
        // A folder takes the database's name, so no file can be opened there. It must exist before
        // a Pilot starts.
        std::filesystem::create_directories(folder.Path() / "service.db");
        options.dataDir = folder.Path();
        // Stops the printing of the errors that these tests provoke; the pilot's log still records
        // them for the checks.
        Log::SetPrintedLevel(LogLevel::Off);
    }

    TemporaryFolder folder;
    PilotOptions options;
};

TEST_F(OfflineFolderTest, AServiceThatCantStartLeavesTheGameOfflineWithItsMenus) {
    Pilot pilot(options);
    BootToMenus(pilot);
    pilot.RunSeconds(2);
    EXPECT_FALSE(NetworkManager::IsLogged());
    EXPECT_TRUE(pilot.log.Contains("can't start"));
    EXPECT_TRUE(pilot.log.Contains("so the game plays offline"));
}

TEST_F(OfflineFolderTest, TheMenusAreUncoveredAgainAfterARide) {
    Pilot pilot(options);
    // Changed before the ride, so that its heats last only 5 seconds.
    Assets::Load<SurfSpotData>("data/spots/snapper_rocks")->heatTime = 5;
    Ride(pilot, {.mode = GameMode::CAREER});
    pilot.RunSeconds(2);
    EXPECT_FALSE(MenusUIManager::Instance()->IsFaderActive());
}

}  // namespace
}  // namespace driftline

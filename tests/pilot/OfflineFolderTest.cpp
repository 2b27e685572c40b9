#include <filesystem>

#include "pilot/MenuSteps.h"
#include "pilot/PilotTest.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

// A data folder where the built-in service can't keep its database, as when the disk is full or read-only.
TEST(OfflineFolderTest, AServiceThatCantStartLeavesTheGameOfflineWithItsMenus) {
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "service.db");
    PilotOptions options;
    options.dataDir = folder.Path();
    Log::SetPrintedLevel(LogLevel::Off);
    Pilot pilot(options);
    BootToMenus(pilot);
    pilot.RunSeconds(2);
    EXPECT_FALSE(NetworkManager::IsLogged());
    EXPECT_TRUE(pilot.log.Contains("can't start"));
    EXPECT_TRUE(pilot.log.Contains("so the game plays offline"));
}

}  // namespace
}  // namespace driftline

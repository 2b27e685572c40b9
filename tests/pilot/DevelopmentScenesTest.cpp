/*
 * Plays each development scene for a second and expects a varied picture and no logged errors, and
 * checks where LaunchOptions puts a server's data.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/LaunchOptions.h"
#include "engine/assets/Assets.h"
#include "pilot/Pilot.h"

namespace driftline {
namespace {

// A set keeps each red, green and blue triple once and alpha is ignored, so a blank picture counts
// as 1.
size_t CountColours(const Picture& picture) {
    std::set<std::array<uint8_t, 3>> colours;
    for (size_t i = 0; i < picture.rgba.size(); i += 4) colours.insert({picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]});
    return colours.size();
}

TEST(DevelopmentScenes, EachLoadsPlaysAndShowsSomething) {
    PilotOptions options;
    options.size = "320x180";
    Pilot pilot(options);
    for (const std::string& asset : Assets::List("scenes/dev")) {
        SCOPED_TRACE(asset);
        // Cuts off everything up to the first slash: "scenes/dev/boards" is loaded as
        // "dev/boards".
        pilot.LoadScene(asset.substr(asset.find('/') + 1));
        pilot.RunSeconds(1);
        EXPECT_GT(CountColours(pilot.Draw()), 20u);
        EXPECT_THAT(pilot.log.Errors(), testing::IsEmpty());
    }
}

TEST(LaunchOptions, AServerGetsAFolderOfItsOwnInsideTheDataFolder) {
    EXPECT_EQ((LaunchOptions{"data"}.DataFolder()), "data");
    // Colons, slashes and dots each become an underscore and the last slash is dropped: "://"
    // gives three and "/../" four. With no ".." left, the name can't lead out of the servers
    // folder.
    EXPECT_EQ((LaunchOptions{"data", "http://a/../b/"}.DataFolder()), "data/servers/http___a____b");
}

}  // namespace
}  // namespace driftline

/*
 * Checks that the sound names written in the JSON data and the C++ sources can be played, and that
 * the shipped audio stays small. Matches walks a folder, runs a regular expression over the files
 * with one extension, and returns the captured names with the file each was found in. The two name
 * tests pass those names to SoundManager::Play and report a null result together with the file
 * that holds the name. The fixture builds the sound manager first, since Play works through it.
 */
#include <fstream>
#include <regex>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/platform/Device.h"
#include "services/sound/SoundManager.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

namespace fs = std::filesystem;

// 8 << 20 is 8 × 1,048,576 = 8,388,608 bytes. The check is strict, so a total of exactly this size
// fails.
constexpr std::uintmax_t kMostAudioBytes = 8 << 20;

// A file that cannot be opened gives an empty string, so it adds no matches and raises no error.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Each first group of `pattern` in the files under `folder` with that extension, with where it was found.
std::map<std::string, std::string> Matches(const fs::path& folder, std::string_view extension,
                                           const std::regex& pattern) {
    // emplace keeps the first entry for a key, so a name used in several files is reported with
    // whichever file the directory walk reached first.
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != extension) continue;
        // The match iterators point into this string, so it must be a named local that outlives
        // the loop below.
        const std::string text = ReadText(entry.path());
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
            found.emplace((*match)[1], fs::relative(entry.path(), folder).string());
        }
    }
    return found;
}

class ShippedSoundsTest : public EngineTest {
protected:
    ShippedSoundsTest() { Build(R"({"template": "templates/managers/sound_manager"})"); }

    // Set before the constructor body runs Build. canonical throws if the folder is missing, and
    // it gives an absolute path without a trailing slash, so parent_path below really is the
    // folder above.
    const fs::path assets = fs::canonical(Device::AssetFolder());
};

TEST_F(ShippedSoundsTest, EverySoundThatDataNamesExists) {
    // The colon or comma covers both ways of naming a sound: "sound": "Splash" and "PlaySound",
    // "Splash" each capture Splash.
    const std::regex named(R"re("(?:clickSound|sound|PlaySound)"\s*[:,]\s*"([^"]+)")re");
    const std::regex byPath(R"re("sounds/([A-Za-z0-9_]+)")re");
    std::map<std::string, std::string> names = Matches(assets, ".json", named);
    // merge moves over just the names that are still absent, so a name found by both patterns is
    // played once and keeps the file of the first search.
    names.merge(Matches(assets, ".json", byPath));
    // Guards against a pattern that has stopped matching: an empty map would let the loop below
    // pass without testing anything.
    ASSERT_TRUE(names.contains("Beach")) << "the menu's surf is played from data";
    for (const auto& [name, file] : names) EXPECT_TRUE(SoundManager::Play(name)) << name << " in " << file;
}

TEST_F(ShippedSoundsTest, EverySoundThatCodeNamesExists) {
    const fs::path sources = assets.parent_path() / "src";
    if (!fs::exists(sources)) GTEST_SKIP() << "the sources are not beside the assets";
    // Sees string literals that directly follow one of these prefixes, as in clickSound = "Click".
    // A name passed through a variable is not found.
    const std::regex named(R"re((?:PlaySound\(|SoundManager::Play\(|SoundManager::FadeIn\(|clickSound = )"([^"]+)")re");
    const std::map<std::string, std::string> names = Matches(sources, ".cpp", named);
    std::map<std::string, std::string> inHeaders = Matches(sources, ".h", named);
    ASSERT_TRUE(names.contains("Splash") && inHeaders.contains("Click"));
    for (const auto& [name, file] : inHeaders) EXPECT_TRUE(SoundManager::Play(name)) << name << " in " << file;
    for (const auto& [name, file] : names) EXPECT_TRUE(SoundManager::Play(name)) << name << " in " << file;
}

TEST_F(ShippedSoundsTest, TheMusicLoopsOnItsChannelAndAllAudioIsSmall) {
    for (const char* music : {"sounds/MenuMusic", "sounds/RunMusic"}) {
        const AssetRef<SoundDef> sound = Assets::Load<SoundDef>(music);
        EXPECT_EQ(sound->type, SoundType::Music) << music;
        // Music has to loop, and must not be a scene sound, because those stop when another scene
        // loads.
        EXPECT_TRUE(sound->isLoop && !sound->isScene) << music;
    }
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets / "audio")) bytes += entry.file_size();
    EXPECT_LT(bytes, kMostAudioBytes);
}

}  // namespace
}  // namespace driftline

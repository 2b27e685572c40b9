#include "engine/platform/Files.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "support/EngineTest.h"

namespace driftline {
namespace {

using FilesTest = EngineTest;

// Two copies of the game replacing one file at once: whoever reads it finds one of the two contents, whole.
TEST_F(FilesTest, ReplacementsAtOnceLeaveTheFileWhole) {
    const Files::Path path = folder.Path() / "data/shared.dat";
    const std::string small(100, 'a'), large(256 * 1024, 'b');
    std::atomic<bool> writing = true;
    std::atomic<int> torn = 0;
    // Made here, since the engine's objects are made on its own thread; each replacement opens descriptors of its
    // own, as another process would.
    Files reading, one, other;
    std::thread reader([&] {
        while (writing) {
            const std::optional<Bytes> bytes = reading.Read(path);
            if (bytes && AsText(*bytes) != small && AsText(*bytes) != large) ++torn;
        }
    });
    const auto replace = [&](Files& files, const std::string& text) {
        for (int i = 0; i < 100; ++i) files.Replace(path, AsBytes(text));
    };
    std::thread first(replace, std::ref(one), small), second(replace, std::ref(other), large);
    first.join();
    second.join();
    writing = false;
    reader.join();
    EXPECT_EQ(torn, 0);
}

}  // namespace
}  // namespace driftline

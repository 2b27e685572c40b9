#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Scenes.h"

namespace driftline {

/// A running engine on a virtual clock, with a data folder of its own. A logged error fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Each frame lasts as long as the target frame rate says.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Instantiates the JSON of one object.
    SceneObject& Build(std::string_view json, SceneObject* parent = nullptr);
    void LoadScene(std::string_view name);
    /// Adds a file to the assets, over a shipped one of the same name.
    void WriteAsset(std::string_view file, std::string_view content);
    /// Quits, and starts a new engine on the same folders.
    void Restart();
    void ExpectErrors() { expectsErrors_ = true; }

    LogCapture log;
    TemporaryFolder folder;
    VirtualClock clock;
    std::optional<Engine> engine;

private:
    void StartEngine();

    bool expectsErrors_ = false;
};

/// For vectors of any size.
MATCHER_P2(IsNear, expected, tolerance, "") {
    return Distance(arg, expected) <= tolerance;
}

}  // namespace driftline

namespace glm {
template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}
}  // namespace glm

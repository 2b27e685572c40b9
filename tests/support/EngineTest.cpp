/*
 * Runs the engine by hand: the clock moves on by one frame's length, then the engine runs that
 * frame. Clock and folders outlive the engine, so Restart gives a new engine with the old time and
 * the files left on disk.
 */
#include "support/EngineTest.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Styles.h"
#include "engine/platform/Files.h"
#include "engine/scene/Template.h"

namespace driftline {

EngineTest::EngineTest() {
    Log::SetPrintedLevel(LogLevel::Off);
    StartEngine();
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged while it shuts down are in the log when it is
    // checked.
    engine.reset();
    if (!expectsErrors_) {
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
    }
}

void EngineTest::StartEngine() {
    engine.emplace(clock, EngineConfig{.dataFolder = folder.Path() / "data"});
    Assets::AddFolder(folder.Path() / "assets");
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        clock.Advance(1.0 / Time::TargetFrameRate());
        engine->Frame();
    }
}

void EngineTest::RunSeconds(float seconds) {
    // The small allowance absorbs rounding in the summed frame times: at 30 frames a second, one
    // second is 30 frames, not 31.
    for (const double end = clock.Seconds() + seconds - 1e-5; clock.Seconds() < end;) RunFrames();
}

SceneObject& EngineTest::Build(std::string_view json, SceneObject* parent) {
    DataNode description = DataNode::Parse(json, "test");
    ApplyStyles(description, "test");
    return Instantiate(*Template::FromData(DataReader(description, "test")), parent);
}

void EngineTest::LoadScene(std::string_view name) {
    Scenes::Load(name);
    RunFrames();
}

void EngineTest::WriteAsset(std::string_view file, std::string_view content) {
    Service<Files>().Write(folder.Path() / "assets" / file, AsBytes(content));
}

void EngineTest::Restart() {
    engine->Quit();
    engine.reset();
    StartEngine();
}

}  // namespace driftline

/*
 * Lets WavePlayer and TestWavePlayer drive a WaveGenerator and reads back the shape and the time
 * they have set on it. The spans run add up, so each reading depends on the steps before it.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "ocean/dev/WavePlayer.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using WaveDriversTest = EngineTest;

TEST_F(WaveDriversTest, ThePlayerSurvivesAnEmptyListAndCyclesWithoutAPause) {
    Build(R"({"name": "Wave", "WaveGenerator": {}, "WavePlayer": {"waveMeshGenerator": ".", "timeBetweenWaves": 0}})");
    auto& player = *Scenes::FindComponent<WavePlayer>();
    RunFrames(3);
    player.waves = {Assets::Load<WaveAnimation>("data/waves/slab"), Assets::Load<WaveAnimation>("data/waves/pool")};
    // Slab is half over after 5 s. The 11 s that follow bring the total to 16 s, past its end, and
    // with no time between waves pool is already showing.
    RunSeconds(5);
    EXPECT_EQ(player.waveMeshGenerator->WaveFinal()->name, "slab");
    EXPECT_NEAR(player.waveMeshGenerator->GetTime(), 0.5f, 0.02f);
    RunSeconds(11);
    EXPECT_EQ(player.waveMeshGenerator->WaveFinal()->name, "pool");
}

TEST_F(WaveDriversTest, TheTestClockRampsHoldsAndRunsOut) {
    Build(R"({"name": "Wave", "WaveGenerator": {}, "TestWavePlayer": {"wave": "."},
              "ForceWave": {"waveAnimation": "data/waves/pool"}})");
    const WaveGenerator& wave = *Scenes::FindComponent<WaveGenerator>();
    RunSeconds(4);
    EXPECT_EQ(wave.WaveFinal()->name, "pool");
    EXPECT_NEAR(wave.GetTime(), 0.2f, 0.005f);
    RunSeconds(11);
    EXPECT_NEAR(wave.GetTime(), 0.389f, 0.005f);
    RunSeconds(20);
    EXPECT_EQ(wave.GetTime(), 1);
}

}  // namespace
}  // namespace driftline

/*
 * Watches the background waves of a development scene for 1200 frames and checks in each that size
 * and length stay within their variation and that the wave's clock moves.
 */
#include "ocean/WaveGenerator.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using WaveScenarioTest = EngineTest;

TEST_F(WaveScenarioTest, BackgroundWavesRollInOneAfterAnotherAtTheSpotsSize) {
    LoadScene("dev/background_waves");
    RunFrames(2);
    const WaveGenerator& water = *Scenes::FindComponent<WaveGenerator>();
    float clock = water.GetTime();
    int waves = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        RunFrames();
        // Hossegor's scale with its variation, on a sheet 32 units long with its stretch.
        ASSERT_GE(water.pointSize.x, 0.29f);
        ASSERT_LE(water.pointSize.x, 0.32f);
        // The stretch runs from 0.95 to 1.15, so from 30.4 to 36.8 units, with 0.01 spare for
        // rounding.
        ASSERT_GE(water.Length(), 32 * 0.95f - 0.01f);
        ASSERT_LE(water.Length(), 32 * 1.15f + 0.01f);
        ASSERT_NE(water.GetTime(), clock);
        // A clock that jumps back, say from 7.9 to 0.1, marks a new wave and adds one.
        waves += water.GetTime() < clock;
        clock = water.GetTime();
    }
    EXPECT_GE(waves, 2);
}

}  // namespace
}  // namespace driftline

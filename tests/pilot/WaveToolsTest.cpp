/*
 * Loads the wave tools scene and checks its helpers against the running game, from the buoy's slow
 * motion to the lines of the debug view. The fixture starts the scene and gives it half a second;
 * the tests then tap buttons, or read scene objects, the log and the drawn lines.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/TextLabel.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Scenes.h"
#include "ocean/WaveGenerator.h"
#include "ocean/water_fx/dev/Quad.h"
#include "ocean/water_fx/dev/WaveMarkers.h"
#include "pilot/PilotTest.h"

namespace driftline {
namespace {

class WaveToolsTest : public PilotTest {
protected:
    WaveToolsTest() {
        options.size = "640x360";
        // The game is already running without this size, so it is launched again to take it.
        Relaunch();
        pilot->LoadScene("dev/wave_tools");
        pilot->RunSeconds(0.5f);
    }
};

TEST_F(WaveToolsTest, SlowsTheBuoyAndBackAgain) {
    const Animator* buoy = Scenes::FindObject("Buoy")->GetComponent<Animator>();
    hand->Tap("SlowDown");
    pilot->RunSeconds(1);
    EXPECT_FLOAT_EQ(buoy->speed, 0.1f);
    // The same button works both ways: the first tap takes the speed from 1 to 0.1, the second
    // takes it back.
    hand->Tap("SlowDown");
    pilot->RunSeconds(1);
    EXPECT_FLOAT_EQ(buoy->speed, 1);
}

TEST_F(WaveToolsTest, ReportsWhereTheLineCrossesTheChain) {
    hand->Tap("Cross");
    pilot->RunFrames(2);
    // The S-shaped chain rises to 1.44 before it dips, so the level line y = 1 cuts its hump twice.
    EXPECT_EQ(pilot->log.Count("Intersection  = "), 2);
}

TEST_F(WaveToolsTest, ForcesTheShapeDriftsTheCubeAndSpraysFromTheQuad) {
    const WaveGenerator& wave = *WaveGenerator::GetPlayableWave();
    EXPECT_EQ(wave.WaveFinal()->name, "slab");
    // Read just before the second that is measured, so the time spent in the fixture does not
    // count. The cube must then move 20 units along x.
    const float drifterStart = Scenes::FindObject("Drifter")->Position().x;
    pilot->RunSeconds(1);
    EXPECT_NEAR(Scenes::FindObject("Drifter")->Position().x - drifterStart, 20, 0.5f);

    const SceneObject& spray = Scenes::FindObject("Sprays")->Child(0);
    const ParticleSystem& system = *spray.GetComponent<ParticleSystem>();
    // Stops the test here when there is no renderer, as the next line goes through it.
    ASSERT_TRUE(system.shape.meshRenderer);
    EXPECT_NE(system.shape.meshRenderer->GetComponent<Quad>(), nullptr);
    EXPECT_FALSE(system.Particles().empty());
    EXPECT_TRUE(Scenes::FindObject("Fps")->GetComponent<TextLabel>()->text.starts_with("FPS:"));
    // The markers only carry what the shapes were authored with.
    EXPECT_EQ(Scenes::FindObject("Foam")->GetComponent<FoamEmitter>()->foaminess, 0.8f);
    EXPECT_EQ(Scenes::FindObject("Time")->GetComponent<WaveTimeTrack>()->normalizedTime, 0.45f);
}

TEST_F(WaveToolsTest, MarksTheCrestAndTheCurveInTheDebugView) {
    // The lines are read after a frame drawn with the view switched on. The switch is static and
    // not part of the fixture, so it is turned off again at the end.
    DebugDraw::SetVisible(true);
    pilot->Draw();
    const Vector3 crest = WaveGenerator::GetPlayableWave()->GetCrest(Scenes::FindObject("Sun")->Position());
    const Vector3 curve = Scenes::FindObject("Curve")->Position();
    // True if at least one line starts closer to `place` than `reach`. Where a line ends does not
    // matter.
    const auto near = [&](Vector3 place, float reach) {
        return std::ranges::any_of(DebugDraw::Lines(),
                                   [&](const DebugLine& line) { return Distance(line.from, place) < reach; });
    };
    EXPECT_TRUE(near(crest, 0.26f));
    EXPECT_TRUE(near(curve, 0.16f));
    DebugDraw::SetVisible(false);
}

}  // namespace
}  // namespace driftline

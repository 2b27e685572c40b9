/*
 * Sets up a surfer from the ghost template with the default female look, then checks that the look
 * reaches the visuals under its pivot and that ten frames leave its placement unchanged.
 */
#include "engine/assets/Assets.h"
#include "frontend/character/CharacterVisuals.h"
#include "frontend/gear/GearGroupData.h"
#include "support/EngineTest.h"
#include "surfer/body/Surfer.h"

namespace driftline {
namespace {

class GhostTemplateTest : public EngineTest {};

TEST_F(GhostTemplateTest, WearsTheGivenLookAndStaysWherePlaybackPutsIt) {
    Surfer& ghost = *Build(R"({"template": "templates/surfer/ghost"})").GetComponent<Surfer>();
    CharacterPrefs look = Assets::Load<GearGroupData>("data/gear")->DefaultLook(false);
    ghost.Setup(&look);
    ASSERT_NE(ghost.Pivot().GetComponentInChildren<CharacterVisuals>(), nullptr);
    EXPECT_FALSE(ghost.IsEnabled());
    // Root and pivot must be separate objects, since the position is set on the root and the
    // rotation on the pivot.
    EXPECT_NE(&ghost.Pivot(), &ghost.Object());
    EXPECT_FALSE(ghost.Pivot().GetComponentInChildren<CharacterVisuals>()->CurrentCharPrefs().isMale);

    ghost.Object().SetPosition({3, 1, 40});
    ghost.Pivot().SetRotation(AngleAxis(30, kUp));
    RunFrames(10);
    EXPECT_THAT(ghost.Object().Position(), IsNear(Vector3(3, 1, 40), 1e-6f));
    EXPECT_THAT(ghost.Pivot().Forward(), IsNear(AngleAxis(30, kUp) * kForward, 1e-6f));
}

}  // namespace
}  // namespace driftline

/*
 * Drives the shipped avatar's animator through its parameters and reads back the current state and
 * the positions of named bones. The constructor builds the character, lets it settle and stands it
 * up, so each test starts in SurfingBlend. Parameter changes are followed by some frames or
 * seconds before a result is read, because the animator needs time to move between states.
 */
#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "frontend/character/CharacterVisuals.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

constexpr float kAnkleOverWater = 0.14f;

/// The shipped avatar, stood up on its board.
class SurferClipsTest : public EngineTest {
protected:
    SurferClipsTest()
        : avatar(Build(R"({"template": "templates/avatar"})")), animator(*avatar.GetComponent<Animator>()) {
        // Builds in consecutive frames must leave the clips bound to the last skeleton.
        for (int build = 0; build < 2; ++build) {
            avatar.GetComponent<CharacterVisuals>()->BuildChar(false);
            RunFrames();
        }
        RunFrames(2);
        StandUp();
    }

    // Sets three triggers together and allows a second for the chain to end in Paddle before
    // asking for Surf. It also has to work from the state a fall ends in. The checks don't stop
    // the test, so a missed state is reported and the run goes on.
    void StandUp() {
        for (const char* trigger : {"LieOnBoard", "PaddleLeft", "PaddleLeftRight"}) animator.SetTrigger(trigger);
        RunSeconds(1);
        EXPECT_TRUE(IsIn("Paddle"));
        animator.SetTrigger("Surf");
        RunSeconds(1.5f);
        EXPECT_TRUE(IsIn("SurfingBlend"));
    }

    bool IsIn(std::string_view state) const { return animator.CurrentState(0).IsName(state); }
    Vector3 PlaceOf(std::string_view bone) const { return avatar.FindDescendant(bone)->Position(); }

    // Declared before animator, because members are initialised in this order and animator is
    // looked up through avatar.
    SceneObject& avatar;
    Animator& animator;
};

TEST_F(SurferClipsTest, TheFrontFootStaysPlantedBetweenTheAuthoredPoses) {
    // Taken before any stance or turn is set, so the twelve blends below are compared with the
    // plain riding pose.
    const Vector3 planted = PlaceOf("Surfer_LeftFoot");
    EXPECT_NEAR(planted.y, kAnkleOverWater, 0.01f);
    for (float stance : {-0.9f, -0.5f, 0.3f}) {
        for (float turn : {-1.0f, -0.5f, 0.5f, 1.0f}) {
            animator.SetFloat("SurfStance", stance);
            animator.SetFloat("Turns", turn);
            animator.SetFloat("Leans", turn / 2);
            RunFrames();
            EXPECT_THAT(PlaceOf("Surfer_LeftFoot"), IsNear(planted, 0.05f)) << stance << ", " << turn;
        }
    }
}

TEST_F(SurferClipsTest, EveryAerialAndCelebrationReturnsToRiding) {
    for (int trick = 0; trick < 8; ++trick) {
        animator.SetInteger("Trick", trick);
        for (const char* phase : {"Trick_Launch", "Trick_IsAir"}) {
            animator.SetBool(phase, true);
            RunSeconds(0.4f);
            EXPECT_FALSE(IsIn("SurfingBlend")) << trick;
            // Cleared before the next phase is set, so launch and air are each tested alone. After
            // the second one nothing holds the surfer in the trick.
            animator.SetBool(phase, false);
        }
        RunSeconds(1);
        EXPECT_TRUE(IsIn("SurfingBlend")) << trick;
    }
    for (int celebration = 1; celebration <= 4; ++celebration) {
        animator.SetInteger("Celebration", celebration);
        RunSeconds(1);
        EXPECT_TRUE(IsIn(fmt::format("Celebrate_0{}", celebration)));
        // Zero ends the celebration. The values 1 to 4 select Celebrate_01 to Celebrate_04.
        animator.SetInteger("Celebration", 0);
        RunSeconds(2);
        EXPECT_TRUE(IsIn("SurfingBlend"));
    }
}

TEST_F(SurferClipsTest, EveryFallDucksTheHeadAndComesUpForAir) {
    for (const char* fall : {"Wipeout", "Wipeout02", "Wipeout03"}) {
        animator.SetTrigger(fall);
        RunSeconds(1);
        EXPECT_LT(PlaceOf("Surfer_Head").y, -0.1f) << fall;
        EXPECT_TRUE(animator.CurrentState(0).IsTag("NotSurfing"));
        RunSeconds(2);
        EXPECT_GT(PlaceOf("Surfer_Head").y, 0) << fall;
        // Puts the surfer back on the board, so that the next fall also starts from riding.
        StandUp();
    }
}

}  // namespace
}  // namespace driftline

/*
 * Checks which moves and heat ends meet a stage's star objectives. StarObjectives keeps the
 * running count of perfect moves between calls, while the stars met are written to the temporary
 * list of the LevelState passed in.
 */
#include "run/heats/StarObjectives.h"

#include <gtest/gtest.h>

#include "run/heats/OpenTricks.h"
#include "run/hub/CareerProgress.h"

namespace driftline {
namespace {

using enum LevelStar::StarType;
using enum MovePerformance;

TEST(StarObjectives, AGrabbedAerialCountsAsItsGrabAlone) {
    std::vector<LevelStar> stars(3);
    stars[0].type = stars[1].type = TRICK;
    stars[0].trickType = Score::Aerial;
    stars[1].trickType = Score::FrontGrab;
    stars[2].type = AERIAL;
    stars[2].rotationNeeded = 360;
    const struct {
        MovePerformance grade;
        GrabMode grab;
        float spin;
        std::vector<bool> met;
    } cases[] = {{GREAT, GrabMode::None, 359, {true, false, false}},
                 {GREAT, GrabMode::Back, 360, {false, false, true}},
                 {FAIL, GrabMode::Front, 360, {false, true, false}},
                 {FAIL, GrabMode::None, 360, {false, false, false}}};
    // Every case gets a fresh state, as a star once met would otherwise show up in later rows. A
    // grab takes the move away from the plain aerial star. The front grab star is met even by a
    // failed move, whereas the aerial and spin stars need a better grade, and 359 degrees do not
    // pass for 360.
    for (const auto& c : cases) {
        LevelState state;
        StarObjectives(stars).EvaluateMove(state, {.type = Score::Aerial, .accumulatedRotation = c.spin}, c.grade,
                                           c.grab);
        EXPECT_EQ(state.levelStarsTemp, c.met);
    }
}

TEST(StarObjectives, PerfectMovesAndWipeoutsCountPerHeat) {
    std::vector<LevelStar> stars(2);
    stars[0].type = PERFECT_TRICKS;
    stars[0].numberOfPerfectTricks = 2;
    stars[1].type = NO_WIPEOUT;
    StarObjectives objectives(stars);
    LevelState state;
    const auto perfect = [&](Score move) {
        return objectives.EvaluateMove(state, {.type = move}, PERFECT, GrabMode::None);
    };

    EXPECT_FALSE(perfect(Score::Cutback));
    // A tube ride does not count here, or it would have been the second perfect move and met the
    // star.
    EXPECT_FALSE(perfect(Score::Pipe));
    EXPECT_FALSE(objectives.EvaluateHeatEnd(state, 1));
    // The heat's end cleared the count, so this is the first perfect move again and the next
    // cutback is the second.
    EXPECT_FALSE(perfect(Score::Backflip));
    EXPECT_TRUE(perfect(Score::Cutback));
    EXPECT_TRUE(objectives.EvaluateHeatEnd(state, 0));
    // The third place has no objective behind it and stays false.
    EXPECT_EQ(state.levelStarsTemp, (std::vector<bool>{true, true, false}));
}

}  // namespace
}  // namespace driftline

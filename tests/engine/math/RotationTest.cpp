/*
 * Pins down the signs of rotations: positive yaw turns forward to the right, positive pitch turns
 * it down and positive roll lifts right to up.
 */
#include "support/EngineTest.h"

namespace driftline {
namespace {

TEST(Rotation, FollowsTheLeftHandedConventions) {
    EXPECT_THAT(FromEuler(0, 90, 0) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(FromEuler(90, 0, 0) * kForward, IsNear(-kUp, 1e-5f));
    EXPECT_THAT(FromEuler(0, 0, 90) * kRight, IsNear(kUp, 1e-5f));
    // Angles come back from 0 to 360, so -20 reads as 340.
    EXPECT_THAT(ToEuler(FromEuler(-20, 200, -45)), IsNear(Vector3(340, 200, 315), 1e-3f));
    EXPECT_THAT(ToEuler(LookRotation({1, -1, 0})), IsNear(Vector3(45, 90, 0), 1e-3f));
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp, 1e-5f));
}

}  // namespace
}  // namespace driftline

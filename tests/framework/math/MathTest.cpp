/*
 * Pins down results and edge cases of the maths helpers: angle folding, bounces, springs, ray hits
 * on a sphere and colour parsing. The tests share no state and call the helpers directly, without
 * the engine fixture.
 */
#include "framework/math/ColorExtension.h"
#include "framework/math/QKMath.h"
#include "framework/math/Sphere.h"
#include "framework/math/SpringVariable.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

TEST(QKMath, FoldsAnglesAndBouncesToRest) {
    // Folding keeps the sine of the angle: 135 becomes 180 - 135 = 45, and 200 becomes 180 - 200 =
    // -20.
    for (const auto& [angle, folded] : {std::pair(300.f, -60.f), {135, 45}, {200, -20}, {-90, -90}, {720, 0}}) {
        EXPECT_FLOAT_EQ(QKMath::ClampAngle90_to_Negative90(angle), folded);
    }
    // From x to y is a quarter turn counter-clockwise, so 270 shows that the angle runs clockwise
    // over the full circle.
    EXPECT_NEAR(QKMath::AbsoluteAngleBetweenTwoVectors({1, 0}, {0, 1}), 270, 1e-3);
    EXPECT_THAT(QKMath::Get2DBounceVector2AtAngle({1, 0}, 0.5f, 0), IsNear(Vector2(0.65009f, 0), 1e-4f));
    EXPECT_EQ(QKMath::Get2DBounceVector2AtAngle({1, 0}, 0.5f, -1), Vector2());
    EXPECT_GT(QKMath::Get2DBounceVector2AtAngle({1, 0}, 0.4f, 1).y, 0);
}

TEST(SpringVariable, FollowsItsTargetWithoutOvershootUnlessLocked) {
    SpringVariable spring("Turns", 0, 2, 0.1f);
    spring.mode = SpringVariable::Mode::Linear;
    spring.SetTargetValue(1);
    spring.LockTarget(0.5f);
    spring.Update(0.3f);
    // Linear mode moves 2 per second, so 0.3 seconds give 0.6.
    EXPECT_FLOAT_EQ(spring.value, 0.6f);
    // Only 0.3 of the 0.5 locked seconds have passed, so this target is ignored. The next step
    // would reach 1.2 and stops at 1.
    spring.SetTargetValue(-5);
    spring.Update(0.3f);
    EXPECT_EQ(spring.value, 1);

    spring.mode = SpringVariable::Mode::Feedback;
    spring.SetTargetValue(0);
    spring.Update(99);
    // Feedback mode covers 0.1 of the remaining distance, from 1 to 0.9, even for a step of 99.
    EXPECT_FLOAT_EQ(spring.value, 0.9f);
}

TEST(Sphere, IsHitFromOutsideAndInsideButNotFromBeyond) {
    // A ray from -5 meets the unit sphere after 4, one from the centre hits at 0, and one from 5
    // points away, which returns false and sets t to kFloatMax.
    for (const auto& [z, expected] : {std::pair(-5.f, 4.f), {0, 0}, {5, kFloatMax}}) {
        float t = -1;
        EXPECT_EQ(Sphere::IntersectRay({}, 1, {0, 0, z}, kForward, &t), expected != kFloatMax);
        EXPECT_EQ(t, expected);
    }
}

TEST(ColorExtension, ABadTextLeavesTheColourAlone) {
    Color color;
    ASSERT_TRUE(ColorExtension::TryParse(color, "RGBA(0.100, 0.200, 0.300, 0.400)"));
    // In the second malformed text 0.9 parses before x fails, so the colour may only be assigned
    // once all parts are read.
    for (const char* bad : {"", "RGBA()", "RGBA(0.9, x, 0.3, 0.4)", "RGBA(1, 1, 1)", "RGBA(nan, 1, 1, 1)"}) {
        EXPECT_FALSE(ColorExtension::TryParse(color, bad)) << bad;
    }
    EXPECT_EQ(color, Color(0.1f, 0.2f, 0.3f, 0.4f));
}

}  // namespace
}  // namespace driftline

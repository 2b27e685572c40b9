/*
 * Builds curves from a two-key profile at times between, on and past its keys.
 */
#include <gtest/gtest.h>

#include "ocean/curves/WaveBezier.h"
#include "ocean/legacy/WaveProfile.h"

namespace driftline {
namespace {

// The keys hold y 0 and 4 and red 0 and 1, so time 1 is a quarter of the way.
TEST(WaveProfile, BuildCurveBlendsColoursBetweenKeysAndHandsOutKeysThemselves) {
    WaveProfile profile;
    for (const float time : {0.0f, 4.0f}) {
        const auto curve = std::make_shared<WaveBezier>();
        curve->SetPointRaw(0, {0, time, 0});
        curve->SetColor(0, {time / 4, 0, 0});
        profile.keyframes.push_back({time, curve});
    }
    const auto blend = std::dynamic_pointer_cast<WaveBezier>(profile.BuildCurve(1));
    ASSERT_TRUE(blend);
    EXPECT_FLOAT_EQ(blend->GetPoint(0).y, 1);
    EXPECT_FLOAT_EQ(blend->GetColor(0).r, 0.25f);
    // Pointers are compared: on a key the caller shares the profile's own curve.
    EXPECT_EQ(profile.BuildCurve(4), profile.keyframes[1].curve);
    EXPECT_FLOAT_EQ(profile.BuildCurve(9)->GetPoint(0).y, 4);
}

}  // namespace
}  // namespace driftline

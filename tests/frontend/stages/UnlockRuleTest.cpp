#include "frontend/stages/UnlockRule.h"

#include <gtest/gtest.h>

namespace driftline {
namespace {

TEST(UnlockRuleTest, OnlyWhatTheLastRunOpenedSpringsOpenAndOnlyOnce) {
    struct Case {
        int stars, starsBefore, needed;
        bool shown;
        UnlockShow expected;
        bool shownAfter;
    };
    const Case cases[] = {
        {12, 8, 10, false, UnlockShow::Animate, true},     // opened by the last run
        {12, 8, 10, true, UnlockShow::AlreadyOpen, true},  // and already shown
        {12, 10, 10, false, UnlockShow::Steady, false},    // open before the run
        {9, 8, 10, false, UnlockShow::Steady, false},      // still locked
        {0, 0, 0, false, UnlockShow::Steady, false},       // the first spot
    };
    for (const Case& test : cases) {
        bool shown = test.shown;
        EXPECT_EQ(ApplyUnlockRule(test.stars, test.starsBefore, test.needed, shown), test.expected) << test.stars;
        EXPECT_EQ(shown, test.shownAfter) << test.stars;
    }
}

}  // namespace
}  // namespace driftline

/*
 * Runs RunMonkey on a working service, on a failing one and on menus that vanish, and checks that
 * it finishes or gets stuck as expected.
 */
#include "engine/scene/Scenes.h"
#include "pilot/Commands.h"
#include "pilot/PilotTest.h"

namespace driftline {
namespace {

class MonkeyTest : public PilotTest {};

TEST_F(MonkeyTest, FindsNoFaultInTwoMinutes) {
    EXPECT_NO_THROW(RunMonkey(*pilot, {.minutes = 2, .stars = 20}));
}

TEST_F(MonkeyTest, FindsNoFaultInTwoMinutesOfAServiceThatFailsHalfTheTime) {
    ExpectErrors();
    const Report report = RunMonkey(*pilot, {.minutes = 2, .faults = 0.5f});
    // With no fault counted, the run would have shown nothing about a failing service.
    EXPECT_GT(*report.at("faults").As<double>(), 0);
}

TEST_F(MonkeyTest, StopsWhenNoTouchLeadsAnywhere) {
    // Hides the menus again on every frame after two seconds, so a screen that shows them anew
    // can't offer a way on. The canvas may be absent, hence the check.
    pilot->beforeFrame = [this] {
        SceneObject* canvas = Scenes::FindObject("Menus");
        if (canvas && pilot->Seconds() > 2) canvas->SetActive(false);
    };
    EXPECT_THAT([&] { RunMonkey(*pilot, {.minutes = 4}); }, testing::ThrowsMessage<Stuck>(testing::HasSubstr("dead end")));
}

}  // namespace
}  // namespace driftline

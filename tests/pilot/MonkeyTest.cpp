#include "engine/scene/Scenes.h"
#include "pilot/Commands.h"
#include "pilot/PilotTest.h"

namespace driftline {
namespace {

class MonkeyTest : public PilotTest {};

TEST_F(MonkeyTest, FindsNoFaultInTwoMinutes) {
    EXPECT_NO_THROW(RunMonkey(*pilot, 2, 20));
}

TEST_F(MonkeyTest, StopsWhenNoTouchLeadsAnywhere) {
    pilot->beforeFrame = [this] {
        SceneObject* canvas = Scenes::FindObject("Menus");
        if (canvas && pilot->Seconds() > 2) canvas->SetActive(false);
    };
    EXPECT_THAT([&] { RunMonkey(*pilot, 4, 0); }, testing::ThrowsMessage<Stuck>(testing::HasSubstr("dead end")));
}

}  // namespace
}  // namespace driftline

/*
 * Checks that a group of scene objects left out of the requested ones is hidden, even when the
 * object carrying its tag was replaced since the last request. The groups are defined by tag, so
 * no object is named directly.
 */
#include "frontend/menu/MenusOptimization.h"

#include "support/EngineTest.h"

namespace driftline {
namespace {

class MenusOptimizationTest : public EngineTest {};

TEST_F(MenusOptimizationTest, ReplacedSceneryIsFoundAgainByItsTag) {
    auto& menus = *Build(R"({"name": "Menus", "MenusOptimization": {"visibiltyObjects": {
                                "SURF_SPOT": [{"tag": "SurfSpot"}], "GLOBE": [{"tag": "Globe"}]}}})")
                       .GetComponent<MenusOptimization>();
    SceneObject& globe = Build(R"({"name": "Globe", "tag": "Globe"})");
    SceneObject* scenery = &Build(R"({"name": "Hossegor", "tag": "SurfSpot"})");
    menus.ShowVisibilityObjects({MenusOptimization::VisibilityObj::GLOBE});
    RunSeconds(0.6f);
    EXPECT_FALSE(scenery->IsActiveSelf());
    EXPECT_TRUE(globe.IsActiveSelf());

    // Another spot's scenery takes the place of the one that was hidden.
    DestroyNow(scenery);
    scenery = &Build(R"({"name": "Teahupoo", "tag": "SurfSpot"})");
    // Asks for the same group as before. The request must still be carried out, because the new
    // scenery starts out active.
    menus.ShowVisibilityObjects({MenusOptimization::VisibilityObj::GLOBE});
    RunSeconds(0.6f);
    EXPECT_FALSE(scenery->IsActiveSelf());
}

}  // namespace
}  // namespace driftline

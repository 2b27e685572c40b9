/*
 * Follows a real camera while its brain chooses between two virtual ones that track the same
 * subject. The steps build on each other: a settled view, a blend to a better one, a damped follow
 * and at last a jump.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using CameraBrainTest = EngineTest;

TEST_F(CameraBrainTest, EasesToTheBestViewAndDoesNotChaseATeleport) {
    SceneObject& rig = Build(R"({"name": "Rig", "children": [
        {"name": "Subject"},
        {"name": "Real", "Camera": {}, "CameraBrain": {}},
        {"name": "Near", "VirtualCamera": {"enabled": false, "priority": 1, "fieldOfView": 30, "blendTime": 1,
                                           "follow": "Subject", "followOffset": [2, 0, 0], "followDamping": [1, 1, 1]}},
        {"name": "Far", "VirtualCamera": {"follow": "Subject", "followOffset": [10, 0, 0], "lookAt": "Subject"}}]})");
    SceneObject& real = *rig.Find("Real");
    RunFrames(2);
    EXPECT_THAT(real.Position(), IsNear(Vector3(10, 0, 0), 1e-4f));
    EXPECT_THAT(real.Forward(), IsNear(-kRight, 1e-4f));

    rig.Find("Near")->GetComponent<VirtualCamera>()->SetEnabled(true);
    RunSeconds(0.5f);
    // Halfway through Near's one-second blend, x lies midway between 10 and 2.
    EXPECT_NEAR(real.Position().x, 6, 0.5f);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(real.GetComponent<Camera>()->fieldOfView, 30);

    rig.Find("Subject")->SetPosition({0, 0, 1});
    RunSeconds(1);
    // With a damping of 1, a second closes all but 1/e of the gap, about 0.63 of the way.
    EXPECT_NEAR(real.Position().z, 1 - std::exp(-1.0f), 0.02f);

    rig.Find("Subject")->SetPosition({0, 0, 100});
    RunFrames();
    // A leap of 99 units in one frame skips the damping, and the camera arrives with its full
    // offset at once.
    EXPECT_THAT(real.Position(), IsNear(Vector3(2, 0, 100), 1e-3f));
}

}  // namespace
}  // namespace driftline

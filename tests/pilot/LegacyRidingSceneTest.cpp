/*
 * Plays the legacy riding scene, taps its buttons and checks how the rider, its camera and the
 * objects around it move. Every test begins 1.5 seconds into the scene with the rider already
 * found; parts of the rider are looked up below it, and everything else by name in the whole
 * scene. Most checks compare a value from before a tap or a wait with one from after it, so the
 * order of reads and taps matters.
 */
#include "engine/scene/Scenes.h"
#include "pilot/PilotTest.h"
#include "surfer/body/Surfer.h"

namespace driftline {
namespace {

// Reports a missing object by its path. It uses EXPECT_NE because the fatal ASSERT_ macros only
// work in functions that return void.
SceneObject& Find(std::string_view path) {
    SceneObject* object = Scenes::FindObject(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
}

// Gives the turn as a signed angle, so 350 degrees reads as -10 and a comparison holds across
// zero.
float Yaw(const SceneObject& object) {
    return DeltaAngle(0, object.EulerAngles().y);
}

class LegacyRidingTest : public PilotTest {
protected:
    LegacyRidingTest() {
        options.size = "640x360";
        Relaunch();
        pilot->LoadScene("dev/legacy_riding");
        pilot->RunSeconds(1.5f);
        rider = &Find("Rider");
    }

    SceneObject& Child(std::string_view path) const { return *rider->Find(path); }

    SceneObject* rider = nullptr;
};

// The first controller turns, speeds and slows the rider; the camera rig and the followers keep up with it.
TEST_F(LegacyRidingTest, TapsSteerTheRiderAndEverythingFollows) {
    const float yaw = Yaw(*rider);
    for (int tap = 0; tap < 3; ++tap) hand->Tap("TurnRight");
    pilot->RunSeconds(1);
    EXPECT_GT(Yaw(*rider), yaw + 10);
    // Three taps together may not turn the rider past 60 degrees; the small extra is for rounding.
    EXPECT_LE(Yaw(*rider), 60.001f);

    const Surfer& surfer = *rider->GetComponent<Surfer>();
    hand->Tap("Pump");
    EXPECT_FLOAT_EQ(surfer.velocity.z, 3 * 1.4f);
    hand->Tap("Brake");
    // Each tap multiplies the speed that the last one left: 3 * 1.4 = 4.2, then 4.2 * 0.6 = 2.52.
    EXPECT_FLOAT_EQ(surfer.velocity.z, 3 * 1.4f * 0.6f);

    const Vector3 at = rider->Position();
    pilot->RunSeconds(1);
    // Projecting onto the ground plane drops the height, so bobbing up and down doesn't count as
    // riding on.
    EXPECT_GT(Distance(ProjectOnPlane(rider->Position() - at, kUp), Vector3(0)), 1.5f);
    const Vector3 pennant = Child("Pennant").Position() - rider->Position();
    EXPECT_NEAR(Distance(pennant, {0, 2.6f, 0}), 0, 0.01f);
    EXPECT_NEAR(Find("Drone").Position().y, 10, 0.01f);
    EXPECT_LT(Distance(Find("HandLight").Position(), rider->FindDescendant("Surfer_LeftHand")->Position()), 0.01f);
    // The look target climbs toward its largest lead.
    EXPECT_GT(Child("CameraTarget").Position().z - rider->Position().z, 2);
}

TEST_F(LegacyRidingTest, TheSnapRocksTheRiderAndPutsItsRigAway) {
    hand->Tap("Snap");
    pilot->RunSeconds(0.4f);
    // Read while the snap still plays. The signed angle lets the rider rock to either side.
    EXPECT_GT(std::abs(DeltaAngle(0, Child("Pivot").EulerAngles().z)), 10);
    pilot->RunSeconds(2);
    EXPECT_FALSE(Child("SnapRig").IsActiveSelf());
}

TEST_F(LegacyRidingTest, TheCameraRisesOnRequestAndTheBodiesFloat) {
    const float height = Find("Main").Position().y;
    hand->Tap("PanUp");
    pilot->RunSeconds(2.5f);
    EXPECT_GT(Find("Main").Position().y, height + 5);
    for (const char* body : {"BuoyA", "BuoyB", "Kelp"}) {
        SCOPED_TRACE(body);
        // A body may be above or below zero at this moment, so only its distance from zero counts.
        EXPECT_GT(std::abs(Find(body).Position().y), 0.2f);
    }
}

}  // namespace
}  // namespace driftline

/*
 * Drives the boards development scene by taps and direct calls, and checks its label, its
 * skeletons and its log. Each test starts on a relaunched pilot that has loaded the scene and
 * played it for half a second. Bones are looked up afresh through their surfer's name, because a
 * rebuild replaces the whole skeleton.
 */
#include "engine/canvas/TextLabel.h"
#include "engine/scene/Scenes.h"
#include "frontend/character/CharacterVisuals.h"
#include "frontend/character/dev/TestSkinning.h"
#include "pilot/PilotTest.h"

namespace driftline {
namespace {

class BoardsSceneTest : public PilotTest {
protected:
    BoardsSceneTest() {
        options.size = "640x360";
        Relaunch();
        pilot->LoadScene("dev/boards");
        pilot->RunSeconds(0.5f);
    }

    static SceneObject& Hips(std::string_view surfer) {
        return *Scenes::FindObject(surfer)->FindDescendant("Surfer_Hips");
    }
};

TEST_F(BoardsSceneTest, StepsThroughTheShapesAndWrapsRound) {
    const TextLabel& label = *Scenes::FindObject("Names")->FindDescendant("Label")->GetComponent<TextLabel>();
    EXPECT_EQ(label.text, "Short");
    // The list starts at the second shape, since "Short" is already showing. Its last entry is the
    // wrap: four taps give Fun, Hybrid, Long and then Short again.
    for (const char* expected : {"Fun", "Hybrid", "Long", "Short"}) {
        hand->Tap("NextBoard");
        pilot->RunFrames(2);
        EXPECT_EQ(label.text, expected);
    }
    const SceneObject& boards = *Scenes::FindObject("Boards");
    EXPECT_TRUE(boards.Find("Short")->IsActive());
    EXPECT_FALSE(boards.Find("Long")->IsActive());
}

TEST_F(BoardsSceneTest, TwoSurfersOfOneLookDifferOnlyWhereABoneWasMoved) {
    TestSkinning& check = *Scenes::FindObject("Skinning")->GetComponent<TestSkinning>();
    check.rootA = &Hips("SurferA");
    check.rootB = &Hips("SurferB");
    check.meshA = Scenes::FindObject("SurferA")->GetComponentInChildren<SkinnedMeshRenderer>();
    check.meshB = Scenes::FindObject("SurferB")->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(check.meshA && check.meshB);
    // The clips move the two surfers in step, so a frame's pose is the same on both.
    EXPECT_EQ(check.DoTest(), 0);

    // The bone moves relative to its parent, so the bones below it keep their local positions and
    // one difference is expected, not one for each bone further down. No frame runs before the
    // comparison, so no clip can write over the moved bone.
    SceneObject& knee = *Hips("SurferB").Children().front();
    knee.SetLocalPosition(knee.LocalPosition() + Vector3(0, 0.1f, 0));
    EXPECT_EQ(check.CompareHierarchy(Hips("SurferA"), Hips("SurferB")), 1);
    EXPECT_TRUE(pilot->log.Contains("the position differs"));
}

TEST_F(BoardsSceneTest, TheRebuildButtonMakesANewSkeletonAndTheGenderButtonOnlyTells) {
    // A Ref turns false when its object is destroyed, which a plain pointer couldn't show. It must
    // outlast the Gender tap and be empty after Rebuild.
    const Ref<SceneObject> before = &Hips("SurferA");
    hand->Tap("Gender");
    pilot->RunFrames(2);
    EXPECT_TRUE(before);
    EXPECT_TRUE(pilot->log.Contains("The surfer is male"));

    hand->Tap("Rebuild");
    pilot->RunFrames(2);
    EXPECT_FALSE(before);
    EXPECT_TRUE(Scenes::FindObject("SurferA")->GetComponentInChildren<SkinnedMeshRenderer>());
}

// A surfer rebuilt while hidden kept playing its clips on the bones of the skeleton that had gone.
TEST_F(BoardsSceneTest, ASurferRebuiltWhileHiddenMovesTheNewSkeletonOnceItShows) {
    SceneObject& surfer = *Scenes::FindObject("SurferA");
    surfer.SetActive(false);
    surfer.GetComponent<CharacterVisuals>()->BuildCharBtn();
    pilot->RunFrames(2);
    surfer.SetActive(true);
    pilot->RunFrames(2);
    // Looked up only now, because a head found before the rebuild would belong to the old
    // skeleton.
    const SceneObject& head = *Hips("SurferA").FindDescendant("Surfer_Head");
    const Quaternion before = head.Rotation();
    pilot->RunSeconds(1);
    // The product is the turn from the old rotation to the new one, and its angle is near 0 for a
    // head that stood still.
    EXPECT_GT(glm::angle(head.Rotation() * glm::inverse(before)), 0.001f);
    EXPECT_FALSE(pilot->log.Contains("can't start on the inactive object"));
}

}  // namespace
}  // namespace driftline

/*
 * Builds a character from a tiny model and an inline gear catalogue, then checks what the build
 * leaves in the scene. The fixture writes the model asset before the scene that refers to it by
 * path. One test rebuilds while an animation state is playing, and the other compares a build from
 * the player's own look with an override build of that look.
 */
#include "frontend/character/CharacterVisuals.h"

#include "engine/render/Texture.h"
#include "support/EngineTest.h"
#include "support/TinySurferModel.h"

namespace driftline {
namespace {

using enum CharacterPrefs::GearType;

class CharacterVisualsTest : public EngineTest {
protected:
    CharacterVisualsTest() {
        WriteAsset("models/tiny.glb", TinySurferModel());
        visuals = Build(R"({"Animator": {}, "children": [{"name": "Hips"}, {"name": "Boards"}, {"name": "Holder"}],
          "CharacterVisuals": {"surferHips": "Hips", "surfboardRoot": "Boards", "holder": "Holder",
            "modelData": {"surferModel": "models/tiny.glb"},
            "animController": {"model": "models/tiny.glb", "states": {"Rest": {}, "Turn": {"clip": "Turn"}}},
            "gearData": {"shorts": [{"isMale": true}], "hair": [{"isMale": true}],
              "shirts": [{"isMale": true}, {"isMale": true, "gearName": "Dear"}],
              "boardTypes": [{}], "boardsDesigns": [{}], "finSetups": [{"fin2": true}],
              "boards": [{"boardType": 0, "boardDesign": 0, "finSetup": 0},
                         {"gearName": "Dear", "boardType": 0, "boardDesign": 0, "finSetup": 0}],
              "defaultMale": {"isMale": true, "gearType": "SHORTS"}, "defaultFemale": {}}}})")
                      .GetComponent<CharacterVisuals>();
        // Counts whatever is named "Dear" as locked, which is the second shirt and the second
        // board, both at index 1.
        visuals->gearData->isLocked = {visuals, [](const std::string& name) { return name == "Dear"; }};
    }

    CharacterVisuals* visuals;
};

TEST_F(CharacterVisualsTest, ARebuildKeepsTheStateAndAnimatesTheNewSkeleton) {
    visuals->BuildChar(true);
    RunFrames(2);
    EXPECT_THAT(TransformPoint(visuals->body->SkinMatrices()[0], kUp), IsNear(kUp, 1e-5f));
    // The only fin setup sets just fin2, so the model at index 1 shows and the one at index 0
    // stays hidden.
    EXPECT_FALSE(visuals->currentFinModels.at(0)->IsActive());
    EXPECT_TRUE(visuals->currentFinModels.at(1)->IsActive());

    visuals->CurrentAnimator()->Play("Turn", 0, 1);
    visuals->SetSelectedGear(TEE_AND_SHORTS, 0);
    RunFrames(2);
    EXPECT_EQ(visuals->body->Object().name, "male_shirt_1");
    // The child counts would rise if the previous body or board survived the rebuild.
    EXPECT_EQ(visuals->holder->ChildCount(), 2);
    EXPECT_EQ(visuals->surfboardRoot->ChildCount(), 1);
    // The turned bone belongs to the new body, so the state played before the gear change carried
    // on over the rebuilt skeleton.
    EXPECT_THAT(visuals->body->bones[0]->Forward(), IsNear(Vector3(-1, 0, 0), 1e-4f));
}

TEST_F(CharacterVisualsTest, OnlyAGhostWearsWhatThePlayerDoesNotOwn) {
    CharacterPrefs dear = visuals->CurrentCharPrefs();
    dear.gearType = TEE_AND_SHORTS;
    dear.tShirt = dear.boardID = 1;
    visuals->CurrentCharPrefs() = dear;
    visuals->BuildChar(false);
    EXPECT_EQ(visuals->body->Object().name, "male_shorts_1");
    EXPECT_EQ(visuals->currentBoardData->id, 0);
    // The fallback to board 0 applies to the build alone. The stored look still asks for board 1.
    EXPECT_EQ(visuals->CurrentCharPrefs().boardID, 1);

    // Index 99 lies beyond the single hair and shorts entries, yet the override must still produce
    // a body and hair.
    dear.hairType = dear.shorts = 99;
    visuals->BuildOverride(dear);
    EXPECT_EQ(visuals->body->Object().name, "male_shirt_1");
    EXPECT_EQ(visuals->currentBoardData->id, 1);
    EXPECT_TRUE(visuals->hair);
}

}  // namespace
}  // namespace driftline

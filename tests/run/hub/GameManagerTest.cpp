/*
 * Runs the GameManager in small scenes written by the test, to check that progress survives a
 * relaunch and that a single hub lives through scene loads. Launch writes the scene and gear files
 * before loading the menu, and a test may call it again after Restart with other spots, as an
 * update of the catalogue would. Hub dereferences the current instance, so it may be used only
 * once a launch has created one.
 */
#include "run/hub/GameManager.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/save/SaveSystem.h"
#include "frontend/gear/GearGroupData.h"
#include "run/spots/SurfSpotData.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

class GameManagerTest : public EngineTest {
protected:
    // Takes the inside of the surfSpots JSON object, without its braces, so that a test names just
    // the spots it needs.
    void Launch(const std::string& spots) {
        WriteAsset("scenes/TestMenu.json", R"({"objects": [{"SaveSystem": {"loadOnStart": true}},
            {"GameManager": {"gearData": "data/test_gear", "spotsData": {"surfSpots": {)" +
                                               spots + "}}}}]}");
        WriteAsset("data/test_gear.json", R"({"defaultMale": {"isMale": true}, "defaultFemale": {},
            "shirts": [{"gearName": "Free", "price": 1}, {"gearName": "Bought", "price": 2}, {"gearName": "Dear", "price": 2}]})");
        WriteAsset("scenes/TestRun.json", R"({"objects": []})");
        LoadScene("TestMenu");
        RunFrames(2);
    }
    static GameManager& Hub() { return *GameManager::Instance(); }
};

TEST_F(GameManagerTest, ProgressSurvivesARelaunchWithAChangedCatalogue) {
    Launch(R"("J'Bay": {"spotName": "J'Bay", "levels": [{}]}, "Uluwatu": {"spotName": "Uluwatu", "levels": [{}]})");
    Hub().SetSelectedSpot("J'Bay");
    Hub().GetCurrentLevelState()->levelStars = {true, false, true};
    Hub().GetCurrentLevelState()->playerHighscore = 2700;
    Hub().GetSpotState("Uluwatu")->levelStates[0].levelStars[0] = true;
    // Setting the coins comes before queueing more, since a queued grant belongs to the balance it
    // was made on.
    GameManager::SetMaxScore(Hub().surfSpot, 1, 2500);
    GameManager::AddItem("Bought");
    Hub().isMale = false;
    Hub().femalePrefs.boardID = 7;
    GameManager::SetCoins(100);
    Hub().QueueCoins(50);
    // Everything changed above must be written out before the restart, which drops what is in
    // memory.
    SaveSystem::Flush();

    Restart();
    // Proves that the restart really cleared the state, so the values below must come from the
    // save.
    EXPECT_EQ(GameManager::GetCoins(), 0);
    Launch(R"("J'Bay": {"spotName": "J'Bay", "levels": [{}, {}]})");
    EXPECT_TRUE(log.Contains("[SS] Spot Uluwatu not found"));
    // The two stars at J'Bay count; the one at Uluwatu went with its spot.
    EXPECT_EQ(Hub().PlayerStars(), 2);
    ASSERT_EQ(Hub().GetSpotState("J'Bay")->levelStates.size(), 2u);
    EXPECT_EQ(Hub().GetSpotState("J'Bay")->levelStates[0].playerHighscore, 2700);
    EXPECT_EQ(GameManager::GetMaxScore(SurfSpot::J_BAY, 1), 2500);
    // Never added by the test: an item priced 1 is owned from the start, while one priced 2 stays
    // locked until it is added.
    EXPECT_TRUE(GameManager::HasItem("Free"));
    EXPECT_TRUE(GameManager::HasItem("Bought"));
    EXPECT_TRUE(Hub().gearData->isLocked("Dear"));
    // The saved female choice and her board have to come back; board 7 is written with two digits
    // at the end.
    EXPECT_THAT(Hub().GetVisualDNA(), testing::AllOf(testing::StartsWith("0|0|"), testing::EndsWith("|07")));
    // The 100 saved coins and the 50 still queued show as one sum, though the grant itself is
    // still waiting to be sent.
    EXPECT_EQ(GameManager::GetCoins(), 150);
    EXPECT_EQ(Hub().coinQueue.TakeNext(100).value().coinsToAdd, 50);
}

TEST_F(GameManagerTest, OneHubFollowsEverySceneLoad) {
    Launch(R"("Snapper Rocks": {"spotName": "Snapper Rocks", "levels": [{"name": "First"}]})");
    const Ref<GameManager> first = GameManager::Instance();
    EXPECT_EQ(Hub().GetCurrentLevelInfo().name, "First");
    std::vector<std::pair<GameScene, int>> seen;
    // Registered on the hub, which outlives the scenes, so the listener hears both loads. The
    // recorded pairs also show that the frame rate is already set when it is called.
    GameManager::OnSceneChanged().Add(&Hub(), [&] { seen.emplace_back(Hub().gameScene, Time::TargetFrameRate()); });

    for (const char* scene : {"TestRun", "TestMenu"}) {
        LoadScene(scene);
        RunFrames(3);
    }
    EXPECT_EQ(seen, (decltype(seen){{GameScene::INGAME, 30}, {GameScene::MENU, 60}}));
    // TestMenu contains a GameManager of its own, so loading it again would leave two if the
    // newcomer did not give way to the first.
    EXPECT_EQ(Scenes::FindComponents<GameManager>(), std::vector{first.Get()});
}

}  // namespace
}  // namespace driftline

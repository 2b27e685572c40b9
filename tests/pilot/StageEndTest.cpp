/*
 * Rides a career stage, starts the game again on the same data folder and checks that stars, best
 * score and coins are still there. The heats in the report must also add up to its total.
 */
#include <algorithm>

#include "engine/assets/Assets.h"
#include "pilot/Commands.h"
#include "pilot/MenuSteps.h"
#include "pilot/PilotTest.h"
#include "run/hub/GameManager.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {
namespace {

std::vector<double> Heats(const Report& report) {
    std::vector<double> heats;
    for (const DataNode& heat : *report.at("heats").As<DataNode::List>()) heats.push_back(*heat.As<double>());
    return heats;
}

class StageEndTest : public PilotTest {};

TEST_F(StageEndTest, ACareerStageKeepsItsStarsBestScoreAndCoinsForTheNextLaunch) {
    AssetRef<SurfSpotData> spot = Assets::Load<SurfSpotData>("data/spots/snapper_rocks");
    spot->heatTime = 12;
    const Report report = Ride(*pilot, {.stage = 1, .mode = GameMode::CAREER, .skill = 1});
    const std::vector<double> heats = Heats(report);
    ASSERT_EQ(heats.size(), 3u);
    const double total = *report.at("total").As<double>();
    const double stars = *report.at("stars").As<double>();
    const int coins = GameManager::GetCoins();
    // The worst heat is dropped: 50, 80 and 30 would give 160 - 30 = 130.
    EXPECT_FLOAT_EQ(total, heats[0] + heats[1] + heats[2] - *std::ranges::min_element(heats));
    EXPECT_GT(stars, 0);

    Relaunch();
    BootToMenus(*pilot);
    GameManager& hub = *GameManager::Instance();
    hub.SetSelectedSpot("Snapper Rocks");
    // Ride counts stages from 1 and the hub from 0, so this is the stage just ridden.
    hub.currentSpotStage = 0;
    EXPECT_EQ(hub.PlayerStars(), stars);
    EXPECT_FLOAT_EQ(hub.GetCurrentLevelState()->playerHighscore, total);
    // Coins were read before the relaunch, so this checks the payment and the next line checks
    // that it was saved.
    EXPECT_GE(coins, hub.GetCurrentLevelInfo().rewardCoins) << "the stage paid no coins";
    EXPECT_EQ(GameManager::GetCoins(), coins);
}

}  // namespace
}  // namespace driftline

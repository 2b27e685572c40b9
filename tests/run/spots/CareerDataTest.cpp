/*
 * Checks the shipped career as a player would meet it: complete spots, meaningful objectives, and
 * unlocks, scores and prices that keep pace with progress. The fixture sorts the spots and
 * flattens their stages into one list, and the tests of objectives, unlocks and prices walk that
 * list from the first stage to the last. A change to the career's data files can therefore fail a
 * test here without any change to the code.
 */
#include <algorithm>
#include <set>

#include "engine/assets/Assets.h"
#include "frontend/gear/EquipData.h"
#include "frontend/gear/GearGroupData.h"
#include "frontend/menu/MainMenuPanel.h"
#include "run/hub/CareerProgress.h"
#include "run/spots/AllSpotsData.h"
#include "run/spots/DayTimeData.h"
#include "run/spots/SurfSpotData.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

/// The shipped career, stage by stage in the stage list's order.
class CareerDataTest : public EngineTest {
protected:
    // Sorting comes before flattening, or stages would follow the catalogue's order instead of the
    // career's. The stage pointers lead into the spots' own level lists, so those lists must not
    // grow or shrink while a test uses them.
    CareerDataTest() {
        spots = Assets::Load<AllSpotsData>("data/all_spots")->GetAllSpots();
        std::ranges::sort(spots, SurfSpotOrder{});
        for (const AssetRef<SurfSpotData>& spot : spots) {
            for (const LevelInfo& stage : spot->levels) stages.push_back(&stage);
        }
    }

    std::vector<AssetRef<SurfSpotData>> spots;
    std::vector<const LevelInfo*> stages;
};

TEST_F(CareerDataTest, EverySpotIsDressedAndHasThreeStages) {
    ASSERT_EQ(spots.size(), 15u);
    std::set<LightEnum> lights;
    for (const AssetRef<SurfSpotData>& spot : spots) {
        SCOPED_TRACE(spot->spotName);
        EXPECT_EQ(spot->levels.size(), 3u);
        EXPECT_TRUE(spot->menuTemplate && spot->ingameTemplate && spot->waterMaterial && spot->farWavesMaterial);
        EXPECT_TRUE(spot->uiBackground && spot->uiThumb && spot->countryFlag);
        EXPECT_FALSE(spot->contry.empty() || spot->waveTypesString.empty());
        EXPECT_GT(spot->velocity, 0);
        EXPECT_GT(glm::length(spot->waypoint), 1);
        for (const LevelInfo& stage : spot->levels) lights.insert(stage.dayTime->activeLight);
    }
    // Gathered over the whole career, so a single spot need not show the four lights itself.
    EXPECT_EQ(lights.size(), 4u) << "every time of day";
}

TEST_F(CareerDataTest, EveryKindOfObjectiveAppearsWithAThresholdThatMeansSomething) {
    std::set<LevelStar::StarType> kinds;
    for (const LevelInfo* stage : stages) {
        for (const LevelStar& star : stage->starRequirements) {
            SCOPED_TRACE(stage->name + ": " + star.objectiveMessage);
            kinds.insert(star.type);
            EXPECT_FALSE(star.objectiveMessage.empty());
            switch (star.type) {
                case LevelStar::StarType::SCORE: EXPECT_GT(star.scoreToBeat, 0); break;
                case LevelStar::StarType::AERIAL: EXPECT_GT(star.rotationNeeded, 0); break;
                case LevelStar::StarType::PIPE: EXPECT_GT(star.pipeTime, 0); break;
                case LevelStar::StarType::PERFECT_TRICKS: EXPECT_GT(star.numberOfPerfectTricks, 0); break;
                // A chain of one would be met by a lone trick, so the threshold starts at two.
                case LevelStar::StarType::CHAIN_TRICKS: EXPECT_GT(star.numberOfChainTricks, 1); break;
                case LevelStar::StarType::SWIVEL_TIME: EXPECT_GT(star.swivelTime, 0); break;
                // Six of the eight kinds have a threshold checked above. The other two pass
                // through here with their message checked, and still count in kinds.
                default: break;
            }
        }
    }
    EXPECT_EQ(kinds.size(), 8u);
}

TEST_F(CareerDataTest, UnlocksRiseAndNeverAskMoreThanSeventyPercentOfTheStarsBefore) {
    int previous = 0;
    for (std::size_t k = 0; k < stages.size(); ++k) {
        SCOPED_TRACE(stages[k]->name);
        const int unlock = stages[k]->starsToUnlockLevel;
        EXPECT_GE(unlock, previous);
        // Exactly k stages come before stage k. At k = 10 the limit is the stars of seven full
        // stages, and at k = 0 it is zero, so the first stage has to be open from the start.
        EXPECT_LE(unlock, 0.7 * kStarsPerStage * static_cast<double>(k));
        previous = unlock;
    }
    EXPECT_EQ(stages.front()->starsToUnlockLevel, 0);
    // The first spot alone opens multiplayer.
    EXPECT_GE(kStarsPerStage * std::ssize(spots.front()->levels), MainMenuPanel().starsForMP);
}

TEST_F(CareerDataTest, TheLastSpotAsksMoreThanTheFirst) {
    // Gives the highest score among the spot's objectives, or 0 if none of them asks for a score.
    const auto scoreOf = [](const SurfSpotData& spot) {
        float most = 0;
        for (const LevelInfo& stage : spot.levels) {
            for (const LevelStar& star : stage.starRequirements) {
                if (star.type == LevelStar::StarType::SCORE) most = std::max(most, star.scoreToBeat);
            }
        }
        return most;
    };
    EXPECT_GT(scoreOf(*spots.back()), 5 * scoreOf(*spots.front()));
}

TEST_F(CareerDataTest, SomethingNewIsAffordableEveryTwoOrThreeStages) {
    std::vector<int> prices;
    for (const EquipData* item : Assets::Load<GearGroupData>("data/gear")->GetAllItems()) {
        // Things priced below 2 are left out, so that a nearly free item cannot pass for something
        // worth saving for.
        if (item->price >= 2) prices.push_back(item->price);
    }
    // Dearest first, so the cheapest thing left is at the back, where pop_back removes it.
    std::ranges::sort(prices, std::greater{});
    // A player who buys the cheapest thing as soon as they can, playing each stage once.
    int coins = 0, sinceLast = 0;
    for (const LevelInfo* stage : stages) {
        coins += stage->rewardCoins;
        ++sinceLast;
        // Buys at most one thing per stage and carries the change over. With prices 5 and 8 and 3
        // coins a stage, the first purchase falls on stage two and leaves 1 coin; the second falls
        // on stage five, with 10 coins in hand.
        if (!prices.empty() && coins >= prices.back()) {
            coins -= prices.back();
            prices.pop_back();
            sinceLast = 0;
        }
        // Once the prices run out the count keeps rising, so the list may be exhausted no earlier
        // than three stages before the career ends.
        EXPECT_LE(sinceLast, 3) << stage->name;
    }
}

}  // namespace
}  // namespace driftline

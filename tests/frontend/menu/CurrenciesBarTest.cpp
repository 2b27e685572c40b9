/*
 * Checks how the coin and star counters move towards a new value, with a game manager that reports
 * seven stars and a bar that starts at 100 coins. Grants climb in steps as tokens land, spending
 * rolls the number down, and a rise without tokens shows at once.
 */
#include "frontend/menu/CurrenciesBar.h"

#include <set>

#include "engine/canvas/TextLabel.h"
#include "run/hub/GameManager.h"
#include "support/CanvasTest.h"

namespace driftline {
namespace {

class CurrenciesBarTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        Build(R"({"GameManager": {"gearData": "data/gear", "overrideStars": true, "overrideStarsCount": 7}})");
        Show(R"({"template": "templates/ui/currencies_bar"})");
        bar = &Get<CurrenciesBar>("CurrenciesBar");
        GameManager::SetCoins(100);
        bar->ShowBar(true);
        RunSeconds(1.5f);
    }

    Ref<CurrenciesBar> bar;
};

TEST_F(CurrenciesBarTest, AGrantArrivesTokenByTokenAndAddsUp) {
    EXPECT_EQ(bar->stars.label->text, "7");
    EXPECT_EQ(bar->coins.label->text, "100");

    bar->SetCoinsValue(300, true, bar->PointAt({0.5f, 0.5f}));
    RunSeconds(0.9f);
    EXPECT_EQ(bar->coins.currentValue, 100) << "no token has landed yet";
    // Collects the distinct values seen over 1.8 seconds. A single jump from 100 to 300 would
    // leave two at most.
    std::set<int> steps;
    for (int frame = 0; frame < 60; ++frame) {
        RunSeconds(0.03f);
        steps.insert(bar->coins.currentValue);
    }
    EXPECT_GT(steps.size(), 5u);
    EXPECT_EQ(bar->coins.currentValue, 300) << "before the catch-up timer";
    EXPECT_LT(glm::distance(Box("Coin").Center(), bar->coins.destination->ScreenRect().Center()), 10);

    bar->AddStarsDebug(2);
    bar->AddCoinsDebug(7);
    // Starts while the previous burst is still under way. The total must be 300 + 7 + 20 = 327.
    bar->AddCoinsDebug(20);
    RunSeconds(4);
    EXPECT_EQ(bar->stars.label->text, "9");
    EXPECT_EQ(bar->coins.label->text, "327") << "overlapping bursts never overshoot";
}

TEST_F(CurrenciesBarTest, SpendingRollsDownAndARiseJumpsEvenDuringARoll) {
    GameManager::SetCoins(20);
    bar->UpdateCoinsLabel();
    RunSeconds(0.3f);
    EXPECT_GT(std::stoi(bar->coins.label->text), 20);
    EXPECT_LT(std::stoi(bar->coins.label->text), 100);

    GameManager::SetCoins(500);
    bar->UpdateCoinsLabel();
    EXPECT_EQ(bar->coins.label->text, "500");
    RunSeconds(1);
    // Checked again after a second, because a roll towards 20 that was still running would
    // overwrite the 500.
    EXPECT_EQ(bar->coins.label->text, "500");
}

}  // namespace
}  // namespace driftline

/*
 * Presses the pause button in the middle of an air, a tube ride, a wipeout or a fade, then
 * resumes, restarts or leaves for the menus. SetUp chooses a career stage, ReachMoment lets a
 * Rider play until the moment has come, and the hand does the tapping. The heat clock must stand
 * still under the pause, and time scale, scene and stored highscore must end up as the action
 * demands.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "pilot/MenuSteps.h"
#include "pilot/PilotTest.h"
#include "pilot/rider/Rider.h"
#include "run/heats/GameplayManager.h"
#include "run/hub/GameManager.h"
#include "surfer/body/Surfer.h"

namespace driftline {
namespace {

enum class Action { PauseAndResume, Restart, BackToMenu };
REFLECT_ENUM(Action, PauseAndResume, Restart, BackToMenu)

struct Moment {
    const char* name;
    float skill;  ///< Of the rider who brings it about.
    // Asked again and again while the rider plays, until it returns true.
    std::function<bool(const GameplayManager&)> holds;
};

struct Case {
    Moment moment;
    Action action;

    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.moment.name << " " << EnumName(c.action); }
};

bool InMode(const GameplayManager& run, SurfMode mode) {
    return run.surfer->surfMode == mode;
}

// The skill is picked to bring the moment about: 1 for airs, tubes and fades, 0 for a fall.
const Moment kAir{"air", 1, [](const GameplayManager& run) { return InMode(run, SurfMode::Aerial); }};
const Moment kTube{"tube", 1, [](const GameplayManager& run) { return InMode(run, SurfMode::Pipe); }};
const Moment kWipeout{"wipeout", 0, [](const GameplayManager& run) { return InMode(run, SurfMode::Wipeout); }};
const Moment kFade{"fade", 1, [](const GameplayManager& run) { return run.IsFading(); }};

/// The pause's three buttons, pressed at awkward moments of a run on a barrelling wave.
class RunControlsTest : public PilotTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        BootToMenus(*pilot);
        hub = GameManager::Instance();
        hub->SetSelectedSpot("Snapper Rocks");
        // Stages count from 0 here, so this is the second one.
        hub->currentSpotStage = 1;
        hub->gameMode = GameMode::CAREER;
        // Kept to show that leaving in the middle of a run does not change the stored highscore.
        bestBefore = hub->GetCurrentLevelState()->playerHighscore;
    }

    /// Rides until the moment comes.
    GameplayManager& ReachMoment(const Moment& moment) {
        Rider rider(moment.skill, 3);
        pilot->beforeFrame = [&] { rider.Play(); };
        pilot->LoadScene("GameplayScene");
        pilot->RunUntil([&] { return moment.holds(*GameplayManager::Instance()); }, moment.name, 120);
        // The hook refers to the local rider, so it is removed before the rider goes. The caller
        // then goes on without anyone riding.
        pilot->beforeFrame = {};
        return *GameplayManager::Instance();
    }

    Ref<GameManager> hub;
    float bestBefore = 0;
};

TEST_P(RunControlsTest, WorksAtAnyMoment) {
    GameplayManager& run = ReachMoment(GetParam().moment);
    // Turns empty when the old run is destroyed, which is how Restart knows that the manager it
    // sees is a new one. `run` is a plain reference and must not be used after that, so the later
    // checks ask Instance() again.
    const Ref<GameplayManager> before(&run);
    // Taken before the pause, as a moment may come in slow motion. Resuming must then return to
    // that scale, not to 1.
    const float slowMotion = run.CurrentSlowMotion();
    hand->Tap("PauseButton");
    EXPECT_EQ(Time::Scale(), 0);
    const float heatTime = run.heatTimeElapsed;
    // Frames go on while the scale is 0. The clock must not move at all, hence the exact
    // comparison.
    pilot->RunSeconds(1);
    EXPECT_EQ(run.heatTimeElapsed, heatTime) << "the heat went on under the pause";

    switch (GetParam().action) {
        case Action::PauseAndResume:
            hand->Tap("Resume");
            EXPECT_EQ(Time::Scale(), slowMotion);
            EXPECT_FALSE(Scenes::FindObject("PausePanel"));
            pilot->RunUntil([&] { return run.heatTimeElapsed > heatTime; }, "the heat to go on");
            break;
        case Action::Restart:
            hand->Tap("Restart");
            // Both halves are needed: while scenes change there may be no manager, or still the
            // old one.
            pilot->RunUntil([&] { return GameplayManager::Instance() && !before; }, "a fresh run");
            EXPECT_EQ(GameplayManager::Instance()->nHeat, 0);
            EXPECT_EQ(GameplayManager::Instance()->wipeoutCounter, 0);
            pilot->RunUntil([] { return InMode(*GameplayManager::Instance(), SurfMode::LieOnBoard); }, "a new wave");
            break;
        case Action::BackToMenu:
            hand->Tap("Menu");
            pilot->RunUntil([] { return Scenes::CurrentName() == "MenuScene"; }, "the menus");
            EXPECT_EQ(hub->GetCurrentLevelState()->playerHighscore, bestBefore);
            break;
    }
    // Resuming may rightly lead back into slow motion. The other two actions leave the run, so
    // scale and step length must be back at their defaults.
    if (GetParam().action != Action::PauseAndResume) {
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Time::StepLength(), Time::kDefaultStepLength);
    }
}

// Pairs each of the 4 moments with each of the 3 actions, which gives 12 cases.
std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const Moment& moment : {kAir, kTube, kWipeout, kFade}) {
        for (const Action action : {Action::PauseAndResume, Action::Restart, Action::BackToMenu}) {
            cases.push_back({moment, action});
        }
    }
    return cases;
}

// Names the cases after both parts, such as air_Restart. Test names must be unique and may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Moments, RunControlsTest, testing::ValuesIn(AllCases()), [](const auto& info) {
    return std::string(info.param.moment.name) + "_" + EnumName(info.param.action);
});

}  // namespace
}  // namespace driftline

/*
 * Feeds named keys to DesktopControls and checks what they do in the menus, in a paused run, in
 * the tube and in a jump. The tests fill a set of held keys, and the controls ask that set through
 * a callback before each frame that Run() plays. Frames run straight on the pilot, as while
 * waiting for a screen or a take-off, don't update the controls at all.
 */
#include "app/DesktopControls.h"

#include <set>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "frontend/menu/MenuTest.h"
#include "run/heats/GameplayManager.h"
#include "services/tutorial/TutorialManager.h"
#include "surfer/body/Surfer.h"
#include "surfer/control/SurfControllerNew.h"

namespace driftline {
namespace {

using enum MenuPanel;

/// Keys held for some frames, then let go, as the window reports them.
class DesktopControlsTest : public MenuTest {
protected:
    // The two frames after the clear let the controls see the keys up, so that the next Press() of
    // the same key is a new press and not one long hold. Pausing and resuming with two Escapes
    // depends on this.
    void Press(std::set<std::string> keys, int frames = 2) {
        held_ = std::move(keys);
        Run(frames);
        held_.clear();
        Run(2);
    }
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            controls_.Update([this](const char* key) { return held_.contains(key); });
            pilot->RunFrames();
        }
    }

    /// On the face of the first heat's wave of a stage of the default spot.
    Surfer& StandUp(int stage = 0) {
        BootToMenus(*pilot);
        // No lesson stops the ride to explain the keys that these tests press.
        TutorialManager::Instance()->isActive = false;
        Hub().currentSpotStage = stage;
        pilot->LoadScene("GameplayScene");
        run_ = GameplayManager::Instance();
        Surfer& surfer = *run_->surfer;
        // Surfing mode alone isn't enough, since it can be set while the take-off still plays.
        pilot->RunUntil([&] { return surfer.surfMode == SurfMode::Surfing && !surfer.IsTakingOff(); }, "a take-off");
        return surfer;
    }

    Ref<GameplayManager> run_;
    DesktopControls controls_;
    std::set<std::string> held_;
};

TEST_F(DesktopControlsTest, EscapeIsBackInTheMenus) {
    OpenMainMenu();
    Tap({"CareerButton"});
    Menus().ShowStagesScreen();
    pilot->RunSeconds(1);
    Press({"Escape"});
    pilot->RunSeconds(1);
    EXPECT_EQ(Menus().CurrentPanel(), MAIN_MENU);
    // The main menu has nothing behind it, so one more Escape must leave it open.
    Press({"Escape"});
    EXPECT_EQ(Menus().CurrentPanel(), MAIN_MENU);
}

// A panel over a screen closes first, and screens with a way back of their own take it.
TEST_F(DesktopControlsTest, EscapeClosesTheCreditsAndLeavesTheOptionsAndTheShop) {
    OpenMainMenu();
    Tap({"OptionsButton", "CreditsButton"});
    pilot->RunSeconds(1);
    ASSERT_TRUE(IsShown("CreditsClose"));
    Press({"Escape"});
    pilot->RunSeconds(1);
    EXPECT_FALSE(IsShown("CreditsClose"));
    EXPECT_EQ(Menus().CurrentPanel(), SETTINGS);
    Press({"Escape"});
    pilot->RunSeconds(1);
    EXPECT_EQ(Menus().CurrentPanel(), MAIN_MENU);

    Tap({"ShopButton"});
    pilot->RunSeconds(1);
    ASSERT_EQ(Menus().CurrentPanel(), SHOP);
    Press({"Escape"});
    pilot->RunSeconds(1);
    EXPECT_EQ(Menus().CurrentPanel(), MAIN_MENU);
}

TEST_F(DesktopControlsTest, EscapePausesARunAndResumesIt) {
    StandUp();
    Press({"Escape"});
    EXPECT_EQ(Time::Scale(), 0);
    // Frames still reach the controls at time scale 0, so the second Escape can end the pause.
    Press({"Escape"});
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DesktopControlsTest, EnterTakesTheTubeAndLeavesItAndAAndDLeanAcrossIt) {
    Surfer& surfer = StandUp(1);
    pilot->RunUntil([&] { return surfer.tube.preparePipe; }, "the curl to catch up", 30);
    pilot->RunFrames(3);
    Press({"Return"});
    ASSERT_EQ(surfer.surfMode, SurfMode::Pipe);
    // A comes both before and after D, so the velocity has to change sign in both directions. The
    // keys go straight into the held set, because Press() would let go and run two more frames
    // before the velocity is read.
    for (const auto& [key, side] : {std::pair{"A", -1}, std::pair{"D", 1}, std::pair{"A", -1}}) {
        held_ = {key};
        Run(10);
        EXPECT_EQ(Sign(surfer.tube.pipeDistanceVelocity), side) << key;
    }
    held_.clear();
    Press({"Return"});
    EXPECT_EQ(surfer.surfMode, SurfMode::Surfing);
}

TEST_F(DesktopControlsTest, SpaceArmsAJumpAndDChoosesTheRightHandTrick) {
    Surfer& surfer = StandUp();
    SurfControllerNew& controller = *run_->surfController;
    Vector2 thumb{1000, 360};
    Input::PressFinger(0, thumb);
    // The finger moves 25 a frame from y 360 until the controller's value falls to -0.3. The limit
    // of 45 frames ends the drag at y 1485 at the latest.
    for (int frame = 0; frame < 45 && controller.dotPointDown > -0.3f; ++frame) {
        Input::MoveFinger(0, thumb += Vector2(0, 25));
        pilot->RunFrames();
    }
    Input::ReleaseFinger(0);
    // Grants the points that a jump needs, so the test doesn't have to earn them by riding.
    controller.pointsToJump = controller.pointsNeededToJumpAgain;
    held_ = {"Space"};
    Run(2);
    EXPECT_TRUE(controller.goToAerialPressed);
    held_ = {"Space", "D"};
    // The condition plays its frame through Run(), so Space and D are still reported as held while
    // the test waits for the jump.
    pilot->TryUntil([&] {
        Run(1);
        return surfer.surfMode == SurfMode::Aerial;
    }, 10);
    EXPECT_EQ(surfer.aerialType, AerialType::Superman);
}

}  // namespace
}  // namespace driftline

/*
 * Walks the shipped menus through boot, navigation, star gates, starting a run, network errors,
 * fades and message boxes. Tests tap widgets or call the menu manager directly, then compare the
 * current panel, the visible texts and the game manager's state. Faults are set before the step
 * they should affect and cleared before a step that should succeed.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RawImage.h"
#include "engine/platform/Device.h"
#include "frontend/menu/MenuTest.h"
#include "run/spots/AllSpotsData.h"
#include "run/spots/SurfSpotData.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

using enum MenuPanel;
using enum MenusUIManager::FadeType;

class MenusUIManagerTest : public MenuTest {};

TEST_F(MenusUIManagerTest, ANewInstallIsCoveredUntilItsLoginAndThenCreatesASurfer) {
    // Set before the boot scene loads, so the login is still waiting when the fader is checked.
    SetFault({.delayFrames = 30});
    pilot->LoadScene("BootScene");
    pilot->RunUntil([] { return MenusUIManager::Instance() != nullptr; }, "the menu scene");
    pilot->RunSeconds(0.7f);
    EXPECT_EQ(Menus().faderPanel->alpha, 1);

    AwaitScreen(*pilot, CUSTOMIZATION);
    EXPECT_FALSE(IsShown("BackButton"));
    EXPECT_THAT(TextOf("Player/PlayerName"), testing::StartsWith("Surfer-"));
}

TEST_F(MenusUIManagerTest, BackRetracesTheWayToTheWater) {
    OpenMainMenu();
    Tap({"CareerButton"});
    Menus().ShowStagesScreen();
    Menus().ShowBoardEditScreen(nullptr);
    Menus().GoToMultiplayerScreenAction();
    // The career button already leads to STAGE_SELECT, so showing the stages again must not add a
    // second step. Three taps on Back reach the main menu.
    for (const MenuPanel expected : {BOARD_EDIT, STAGE_SELECT, MAIN_MENU}) {
        Tap({"BackButton"});
        EXPECT_EQ(Menus().CurrentPanel(), expected);
    }
    EXPECT_TRUE(IsShown("CareerButton"));
    EXPECT_FALSE(IsShown("BackButton"));
}

TEST_F(MenusUIManagerTest, StarsOpenTheGatedModes) {
    OpenMainMenu();
    PretendStars(2);
    Tap({"MultiplayerButton"});
    EXPECT_EQ(TextOf("WarningToast/Label"), "Unlock Multiplayer by collecting 3 stars");
    EXPECT_EQ(TextOf("MultiplayerButton/SubText"), "Unlock at 3");

    // Nine stars pass the multiplayer gate at 3 but still miss the quick play gate at 10.
    PretendStars(9);
    Tap({"MultiplayerButton"});
    EXPECT_EQ(Hub().gameMode, GameMode::MULTIPLAYER);
    Tap({"BackButton", "QuickSurfButton"});
    EXPECT_FALSE(IsShown("MultiplayerButton/Lock"));
    EXPECT_EQ(TextOf("WarningToast/Label"), "Unlock quick play by collecting 10 stars");
    pilot->RunSeconds(3);
    EXPECT_FALSE(IsShown("WarningToast"));
}

TEST_F(MenusUIManagerTest, QuickSurfRidesAStageThatItsSpotHasAndARunReturnsWhereItAsks) {
    OpenMainMenu();
    PretendStars(10);
    // Far beyond the spot's last stage, so the run must settle on the last index. A spot with five
    // levels would give 4.
    Hub().currentSpotStage = 99;
    Tap({"QuickSurfButton"});
    pilot->RunUntil([] { return Scenes::CurrentName() == "GameplayScene"; }, "the run");
    EXPECT_EQ(Hub().currentSpotStage, std::ssize(Hub().GetSurfSpotData()->levels) - 1);

    Hub().enforcePanel = STAGE_SELECT;
    pilot->LoadScene("MenuScene");
    AwaitScreen(*pilot, STAGE_SELECT);
    // The requested panel is used once and then reset, so a later return to the menus is not sent
    // there again.
    EXPECT_EQ(Hub().enforcePanel, MAIN_MENU);
}

TEST_F(MenusUIManagerTest, WithoutANetworkTheMenusOpenButARunIsRefused) {
    OpenMainMenu();
    pilot->RunSeconds(20);
    Relaunch();
    ExpectErrors();
    SetFault({.error = backend::ErrorCode::NoConnection});
    BootToMenus(*pilot);
    EXPECT_EQ(TextOf("ToastText"), "Kelvane driftline 2 needs an internet connection.");
    Tap({"ToastOk", "CareerButton"});

    Menus().GoToSurfAction(nullptr);
    EXPECT_EQ(TextOf("ToastText"), "An internet connection is needed to start a run.");
    pilot->RunSeconds(4);
    EXPECT_EQ(Menus().CurrentPanel(), STAGE_SELECT);
    // A refused run must not leave the screen covered by the fader.
    EXPECT_FALSE(Menus().IsFaderActive());
}

TEST_F(MenusUIManagerTest, LeavingTheErrorOfAFirstLoginTriesAgain) {
    ExpectErrors();
    SetFault({.error = backend::ErrorCode::UnexpectedError});
    pilot->LoadScene("BootScene");
    pilot->RunUntil([] { return IsShown("RegisterForm/Feedback"); }, "the error");
    // Cleared before leaving the error screen, because leaving it starts the new login attempt.
    SetFault({});
    Tap({"AccountBack"});
    AwaitScreen(*pilot, CUSTOMIZATION);
}

TEST_F(MenusUIManagerTest, ANewCharacterFadeCutsTheRunningOneShortWithoutLosingItsCallback) {
    OpenMainMenu();
    // A reference to the live value, so each callback notes the alpha at the moment it runs.
    const float& alpha = Menus().characterCanvas->color.a;
    std::vector<float> alphaAtCallback;
    const MenusUIManager::Action note{&Menus(), [&] { alphaAtCallback.push_back(alpha); }};

    Menus().FadeCharacter(OUT, 0, note);
    Menus().FadeCharacter(IN, 0.4f, note, 0.2f);
    Menus().FadeCharacter(OUT_IN, 0.2f, note);
    // No frame has run since the three calls, so this callback ran within them. The later 0 is
    // noted in the transparent middle of OUT_IN, which then ends at 1.
    EXPECT_THAT(alphaAtCallback, testing::ElementsAre(1));
    pilot->RunSeconds(1);
    EXPECT_THAT(alphaAtCallback, testing::ElementsAre(1, 0));
    EXPECT_EQ(alpha, 1);

    EXPECT_TRUE(Menus().FadeLogo(OUT, 0.2f));
    // Unlike the character, the logo refuses a new fade while one is running, and the result says
    // so.
    EXPECT_FALSE(Menus().FadeLogo(IN, 0.2f));
}

TEST_F(MenusUIManagerTest, ABoxRunsOnlyTheAnswerOfItsLatestShowing) {
    OpenMainMenu();
    std::string answers;
    // The mark is captured by value, because the callback runs after this helper has returned.
    const auto answer = [&](char mark) { return MenusUIManager::Action{&Menus(), [&answers, mark] { answers += mark; }}; };
    Menus().ShowInteractalbeToast("Message", "Title", "", "Ok", answer('o'));
    Tap({"ToastOk"});
    Menus().ShowInteractalbeToast("Message", "Title", "More", "Yes", "No", answer('y'), answer('n'));
    Tap({"ToastNo"});
    // One mark for each box: "o" from the first and "n" from the second. An answer kept from the
    // first box would add another "o".
    EXPECT_EQ(answers, "on");
    EXPECT_FALSE(Menus().IsShowingToast());

    Menus().PromptRegister();
    Tap({"PromptRegister", "TermsButton"});
    EXPECT_EQ(Menus().CurrentPanel(), REGISTER);
}

}  // namespace
}  // namespace driftline

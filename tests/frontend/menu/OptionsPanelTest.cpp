/*
 * Taps through the options screen as a player would and checks what comes of it in the game's
 * services: the sound switches, the rolling credits and the pages opened in the browser. Each test
 * starts from the main menu and opens the panel itself, since the widgets are looked up by name at
 * the moment of use.
 */
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/platform/Device.h"
#include "frontend/menu/MenuTest.h"
#include "services/sound/SoundManager.h"

namespace driftline {
namespace {

class OptionsPanelTest : public MenuTest {
protected:
    // The widget and its Toggle are dereferenced unchecked, so the options panel has to be open
    // before this is called.
    static bool IsOn(std::string_view toggle) { return Hand::FindWidget(toggle)->GetComponent<Toggle>()->isOn; }
};

TEST_F(OptionsPanelTest, SoundSwitchesHoldAcrossScenesAndAQuitRightAfterThem) {
    OpenMainMenu();
    Tap({"OptionsButton", "MusicToggle"});
    pilot->LoadScene("GameplayScene");
    pilot->RunFrames(10);
    pilot->LoadScene("MenuScene");
    Tap({"OptionsButton"});
    EXPECT_FALSE(IsOn("MusicToggle"));
    EXPECT_TRUE(IsOn("SfxToggle"));

    // Music was off and effects on, so these taps swap the two. Relaunching follows with no frames
    // run in between, so a switch that is stored only later would come back with its old value.
    Tap({"MusicToggle", "SfxToggle"});
    Relaunch();
    OpenMainMenu();
    Tap({"OptionsButton"});
    EXPECT_TRUE(IsOn("MusicToggle"));
    EXPECT_FALSE(IsOn("SfxToggle"));
    EXPECT_FALSE(SoundManager::Play("Beach"));
}

TEST_F(OptionsPanelTest, CreditsRollToTheirEndAndWaitAfterADrag) {
    OpenMainMenu();
    Tap({"OptionsButton", "CreditsButton"});
    const ScrollRect& roll = *Hand::FindWidget("Roll")->GetComponent<ScrollRect>();
    // The vertical position falls to 0 at the end of the roll.
    pilot->RunUntil([&] { return roll.NormalizedPosition().y <= 0; }, "the end of the credits");

    hand->Swipe({640, 400}, {640, 200});
    pilot->RunSeconds(1);
    const float left = roll.NormalizedPosition().y;
    EXPECT_GT(left, 0);
    // A second after the swipe the roll has to rest: this half second may move it by a thousandth
    // at most, before it starts again by itself.
    pilot->RunSeconds(0.5f);
    EXPECT_NEAR(roll.NormalizedPosition().y, left, 1e-3);
    pilot->RunUntil([&] { return roll.NormalizedPosition().y <= 0; }, "the credits to roll on");
}

TEST_F(OptionsPanelTest, OnlyALinkOpensTheBrowserAndTheTermsAreAShippedPage) {
    std::vector<std::string> opened;
    Service<Device>().urlOpener = [&](const std::string& url) { opened.push_back(url); };
    OpenMainMenu();
    Tap({"OptionsButton", "CreditsButton"});
    pilot->RunSeconds(8);
    // Twenty-nine taps down the middle, at heights 100 to 548, hit plain text as well as the link.
    // The list must not be empty, yet hold nothing but that one address.
    for (float y = 100; y < 560; y += 16) hand->TapAt({640, y});
    EXPECT_THAT(opened, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each("https://www.naturalearthdata.com")));

    Tap({"CreditsClose", "RegisterButton", "TermsButton"});
    EXPECT_THAT(opened.back(), testing::MatchesRegex("file:///.*/pages/terms.html"));
    EXPECT_TRUE(std::filesystem::exists(Device::AssetFolder() / "pages/terms.html"));
}

}  // namespace
}  // namespace driftline

/*
 * Fills in the registration and login forms by typing and tapping, and checks the feedback, the
 * reward and what the account brings back. Typing adds to what a field already holds, and several
 * tests build on that to mend an entry step by step. Slow or refused answers come from faults set
 * on the built-in service. The pattern for addresses is tested by itself, without the game.
 */
#include "frontend/menu/MenuTest.h"
#include "frontend/online/EmailPattern.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

class RegisterScreenTest : public MenuTest {
protected:
    static std::string Feedback() { return TextOf("Account/Feedback/Label"); }

    // Expects the main menu to be showing and leaves the form valid but unsent, so that a test can
    // set a fault before it submits. The password has 8 characters, above the minimum of 6.
    void FillInRegistration(std::string_view name) {
        Tap({"OptionsButton", "RegisterButton", "TermsToggle"});
        hand->Type("NameField", name);
        hand->Type("EmailField", "kai@example.com");
        hand->Type("PasswordField", "offshore");
    }

    void AwaitMainMenu() {
        pilot->RunUntil([] { return IsShown("CareerButton"); }, "the main menu");
        pilot->RunSeconds(1);
    }
};

TEST(EmailPatternTest, TakesOneDomainWordAndShortEndings) {
    for (const char* good : {"a.b-c@my-host.com", "kai@host.co.uk", "zoë@höst.dé"}) EXPECT_TRUE(MatchesEmailPattern(good)) << good;
    // The near misses show the limits: "info" is too long for an ending, "mail.host" is one domain
    // word too many, and "é" is a single letter although it takes two bytes in UTF-8.
    for (const char* bad : {"", "kai@host", "kai@host.c", "kai@host.info", "kai@mail.host.com", "k ai@host.com", "kai@host.é"}) {
        EXPECT_FALSE(MatchesEmailPattern(bad)) << bad;
    }
}

TEST_F(RegisterScreenTest, ReportsTheFirstBrokenRuleAndSendsNothing) {
    OpenMainMenu();
    Tap({"OptionsButton", "RegisterButton"});
    const std::array<std::array<const char*, 3>, 3> steps{{
        {"EmailField", "kai@example", "Invalid email adress"},
        {"EmailField", ".com", "Password needs to have at least 6 characters"},
        {"PasswordField", "sixsix", "You need to agree to the terms and conditions"},
    }};
    for (const auto& [field, text, feedback] : steps) {
        hand->Type(field, text);
        Tap({"SubmitRegistration"});
        EXPECT_EQ(Feedback(), feedback);
    }
    // A password in the network manager would mean that the form had gone further than its own
    // checks.
    EXPECT_EQ(NetworkManager::Instance()->password, "");
    Tap({"ToLoginButton", "ToRegisterButton"});
    EXPECT_FALSE(IsShown("Account/Feedback"));
}

TEST_F(RegisterScreenTest, RegisteringRewardsOnceEvenWhenSentTwiceAndAnsweredInARun) {
    OpenMainMenu();
    FillInRegistration("Kai");
    // With the answer held back for 60 frames, the second tap comes while the first request is
    // still under way.
    SetFault({.delayFrames = 60});
    Tap({"SubmitRegistration", "SubmitRegistration"});
    pilot->RunUntil([] { return !IsShown("Account"); }, "the answer");
    pilot->RunFrames(20);
    // The scene changes soon after the form has closed, and the 240 frames leave time for a second
    // reward to arrive. Two rewards would make 400 coins.
    pilot->LoadScene("GameplayScene");
    pilot->RunFrames(240);
    EXPECT_EQ(GameManager::GetCoins(), 200);
    EXPECT_TRUE(Hub().hasPlayerBeenAwardedForRegistering);
    EXPECT_TRUE(GameManager::HasItem("Board-17"));
}

TEST_F(RegisterScreenTest, AnAccountSurvivesALogoutAndItsAddressStaysTaken) {
    // The taken address and the wrong password are both logged as errors. The last check makes
    // sure that nothing but network errors was among them.
    ExpectErrors();
    OpenMainMenu();
    FillInRegistration("Kai");
    EXPECT_FALSE(IsShown("LogoutButton"));
    Tap({"SubmitRegistration"});
    AwaitMainMenu();
    EXPECT_EQ(TextOf("Player/PlayerName"), "Kai");

    Tap({"OptionsButton"});
    EXPECT_FALSE(IsShown("RegisterButton"));
    Tap({"LogoutButton"});
    AwaitScreen(*pilot, MenuPanel::CUSTOMIZATION);
    EXPECT_EQ(GameManager::GetCoins(), 0);

    Menus().ShowMainMenu();
    FillInRegistration("Other");
    Tap({"SubmitRegistration"});
    EXPECT_EQ(Feedback(), "Email already registered!");

    Tap({"ToLoginButton"});
    // Registered with a small k and entered here with a capital one: the login has to find the
    // same account.
    hand->Type("LoginEmailField", "Kai@example.com");
    hand->Type("LoginPasswordField", "off");
    Tap({"SubmitLogin"});
    EXPECT_EQ(Feedback(), "Invalid credentials");
    // Completes the "off" already in the field to "offshore", so the failed attempt must not have
    // emptied it.
    hand->Type("LoginPasswordField", "shore");
    Tap({"SubmitLogin"});
    AwaitMainMenu();
    // Logging out had set the coins to 0, so these 200 come back with the account.
    EXPECT_EQ(GameManager::GetCoins(), 200);
    EXPECT_TRUE(Hub().hasPlayerCreatedCharacter);
    EXPECT_THAT(pilot->log.Errors(), testing::Each(testing::StartsWith("Network Error")));
}

TEST_F(RegisterScreenTest, RecoveryAsksForTheAddressOnTheLoginForm) {
    OpenMainMenu();
    std::string asked;
    // The fault hook serves as a listener here: it notes the address and returns an empty fault,
    // which lets the request through.
    Service<BackendLink>().Client().injectFault = [&](const backend::Request& request) {
        if (const auto* reset = std::get_if<backend::RequestPasswordReset>(&request)) asked = reset->email;
        return backend::Fault{};
    };
    Tap({"OptionsButton", "LogInButton"});
    hand->Type("LoginEmailField", "kai@example.com");
    Tap({"RecoverButton"});
    EXPECT_EQ(asked, "kai@example.com");
    // The built-in service has no mail server.
    EXPECT_EQ(Feedback(), "Error sending password recover email.");
    SetFault({});
}

}  // namespace
}  // namespace driftline

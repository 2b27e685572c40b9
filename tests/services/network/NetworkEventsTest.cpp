/*
 * Sends registration events through the network manager, once with the menus open and once in a
 * run, and checks both its answer and the text the player sees.
 */
#include "frontend/menu/MenuTest.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

using NetworkEventsTest = MenuTest;

TEST_F(NetworkEventsTest, EventsFindTheMenusByThemselvesAndAreDroppedInARun) {
    OpenMainMenu();
    NetworkManager& network = *NetworkManager::Instance();
    // Clears the known receiver, so the manager has to find the menus itself.
    network.registrationWizard = {};
    EXPECT_TRUE(network.ThrowRegistrationEvent(UINetworkEvent::BadCredentials));
    EXPECT_EQ(network.registrationWizard.Get(), &Menus().Object());
    pilot->RunSeconds(1);
    EXPECT_EQ(TextOf("LoginForm/Feedback/Label"), "Invalid credentials");

    pilot->LoadScene("GameplayScene");
    EXPECT_FALSE(network.ThrowRegistrationEvent(UINetworkEvent::NetworkError));
}

}  // namespace
}  // namespace driftline

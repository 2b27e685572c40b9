/*
 * Boots to the menus, gives the login a limited time and reports the player's name, stars and
 * coins.
 */
#include "pilot/Commands.h"
#include "pilot/MenuSteps.h"
#include "run/hub/GameManager.h"
#include "services/network/NetworkManager.h"

namespace driftline {
namespace {

constexpr float kLoginPatience = 30;

}  // namespace

Report ShowStatus(Pilot& pilot) {
    BootToMenus(pilot);
    // The outcome is itself a reported value. When it is false, the name, stars and coins are
    // still reported.
    const bool logged = pilot.TryUntil([] { return NetworkManager::IsLogged(); }, kLoginPatience);
    const NetworkManager* network = NetworkManager::Instance();
    return {{"logged", {logged}},
            {"player", {network ? network->displayName : std::string()}},
            {"stars", {static_cast<double>(GameManager::Instance()->PlayerStars())}},
            {"coins", {static_cast<double>(GameManager::GetCoins())}}};
}

}  // namespace driftline

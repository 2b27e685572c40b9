#pragma once

namespace driftline {

// The answers to these go to the hub, so they count even when the menus have gone by then.

/// Asks the service for the coins and the board that a player gets for registering, once per save.
void ClaimRegistrationReward();
void GrantSpecialBoard();

}  // namespace driftline

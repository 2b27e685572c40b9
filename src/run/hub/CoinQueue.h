#pragma once

#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Reflect.h"

namespace driftline {

/// A grant of coins that the online service has not confirmed.
struct CoinQueueElem {
    static constexpr const char* kSaveName = "GameManager+CoinQueueElem";

    int currentCoins = 0;  ///< The balance before it.
    int coinsToAdd = 0;
    DateTime time;  ///< UTC.

    REFLECT(CoinQueueElem, currentCoins, coinsToAdd, time)
};

/// Grants waiting to be sent again, one at a time, each only while the service's balance is the one it was made on.
struct CoinQueue {
    std::vector<CoinQueueElem> grants;

    /// Removes the oldest grant made on `balance`, with all older ones: the service has those, or has lost their base.
    std::optional<CoinQueueElem> TakeNext(int balance);
    /// Call when the resend of `taken` has been answered. A failed one was queued again as the newest, where it would
    /// cost the later grants; this moves it back to its place. Returns whether it had to.
    bool RestoreIfQueuedAgain(const CoinQueueElem& taken);
};

}  // namespace driftline

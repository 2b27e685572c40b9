/*
 * Hands out queued grants by matching balance, and returns a failed one to the front.
 */
#include "run/hub/CoinQueue.h"

#include <algorithm>

namespace driftline {

std::optional<CoinQueueElem> CoinQueue::TakeNext(int balance) {
    // With grants made on 100 and 150, a balance of 150 drops the first and returns the second; a
    // balance matching neither empties the queue.
    std::ranges::stable_sort(grants, {}, &CoinQueueElem::time);
    const auto found = std::ranges::find(grants, balance, &CoinQueueElem::currentCoins);
    if (found == grants.end()) {
        grants.clear();
        return std::nullopt;
    }
    const CoinQueueElem next = *found;
    grants.erase(grants.begin(), found + 1);
    return next;
}

bool CoinQueue::RestoreIfQueuedAgain(const CoinQueueElem& taken) {
    if (grants.empty()) return false;
    if (grants.back().currentCoins != taken.currentCoins || grants.back().coinsToAdd != taken.coinsToAdd) return false;
    grants.pop_back();
    // Inserts the taken grant with its original time, so the next sort keeps its place.
    grants.insert(grants.begin(), taken);
    return true;
}

}  // namespace driftline

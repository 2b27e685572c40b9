/*
 * Checks which queued coin grant is sent for a given service balance, and that a resent grant
 * regains its place.
 */
#include "run/hub/CoinQueue.h"

#include <gtest/gtest.h>

namespace driftline {
namespace {

DateTime At(int seconds) {
    return DateTime(std::chrono::seconds(seconds));
}
CoinQueue TwoGrants() {
    // Listed newest first. The grants form a chain: 50 coins on a balance of 100 lead to the 150
    // on which the 30 were granted.
    return {{{150, 30, At(2)}, {100, 50, At(1)}}};
}

TEST(CoinQueue, SendsOnlyTheGrantMadeOnTheServicesBalance) {
    const struct {
        int balance, sent;
        std::size_t left;
    } cases[] = {{100, 50, 1}, {150, 30, 0}, {90, 0, 0}};
    for (const auto& c : cases) {
        CoinQueue queue = TwoGrants();
        EXPECT_EQ(queue.TakeNext(c.balance).value_or(CoinQueueElem{}).coinsToAdd, c.sent);
        EXPECT_EQ(queue.grants.size(), c.left);
    }
}

TEST(CoinQueue, AFailedResendKeepsItsPlace) {
    CoinQueue queue = TwoGrants();
    const CoinQueueElem taken = queue.TakeNext(100).value();
    EXPECT_FALSE(queue.RestoreIfQueuedAgain(taken));
    // Queued again at time 3, the grant is now younger than the 30 coins of time 2, yet it must go
    // out before them.
    queue.grants.push_back({100, 50, At(3)});
    EXPECT_TRUE(queue.RestoreIfQueuedAgain(taken));
    EXPECT_EQ(queue.TakeNext(100).value().coinsToAdd, 50);
    EXPECT_EQ(queue.TakeNext(150).value().coinsToAdd, 30);
}

}  // namespace
}  // namespace driftline

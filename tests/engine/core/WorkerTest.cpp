/*
 * Checks that a worker runs jobs in order, hands exceptions to the caller and finishes its queue
 * before it is destroyed.
 */
#include "engine/core/Worker.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace driftline {
namespace {

TEST(WorkerTest, RunsJobsInTheOrderGivenAndPassesOnWhatTheyThrow) {
    std::vector<int> order;
    std::vector<std::future<void>> done;
    Worker worker;
    for (int i = 0; i < 50; ++i) done.push_back(worker.Run([&order, i] { order.push_back(i); }));
    std::future<void> failing = worker.Run([] { throw std::runtime_error("bad pose"); });
    // Waiting for every job first lets the list be read without a lock.
    for (std::future<void>& each : done) each.get();
    EXPECT_THROW(failing.get(), std::runtime_error);
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
}

TEST(WorkerTest, FinishesTheJobsAlreadyGivenBeforeItGoes) {
    int ran = 0;
    {
        Worker worker;
        // The futures are dropped, so only the worker's destructor waits for the jobs.
        for (int i = 0; i < 20; ++i) worker.Run([&ran] { ++ran; });
    }
    EXPECT_EQ(ran, 20);
}

}  // namespace
}  // namespace driftline

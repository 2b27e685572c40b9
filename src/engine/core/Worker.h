#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace driftline {

/// One thread that runs jobs in the order given, for work that the frame's own thread need not wait for at once.
/// Its destruction finishes the jobs already given.
class Worker {
public:
    Worker();
    Worker(const Worker&) = delete;
    ~Worker();

    /// Ready once `job` has run; an exception that it throws is rethrown by the future's get.
    std::future<void> Run(std::function<void()> job);

private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;  ///< Last, so that it starts once the rest is made.
};

}  // namespace driftline

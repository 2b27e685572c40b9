/*
 * Run wraps a job in a packaged task and queues it under the mutex; Serve, on the worker's thread,
 * takes tasks from the front and runs each with the mutex released, so that callers can queue more
 * meanwhile.
 */
#include "engine/core/Worker.h"

namespace driftline {

Worker::Worker() : thread_([this] { Serve(); }) {}

Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::future<void> Worker::Run(std::function<void()> job) {
    std::packaged_task<void()> task(std::move(job));
    std::future<void> done = task.get_future();
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(task));
    }
    wake_.notify_one();
    return done;
}

void Worker::Serve() {
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Empty here means stopping, as the wait ends otherwise only with a job; jobs still queued
        // at destruction run first.
        if (jobs_.empty()) return;
        std::packaged_task<void()> task = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        task();
    }
}

}  // namespace driftline

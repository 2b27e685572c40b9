#include "framework/save/SaveWriter.h"

namespace driftline {

void SaveWriter::Submit(Bytes bytes) {
    {
        const std::scoped_lock lock(mutex_);
        waiting_ = std::move(bytes);
    }
    // The jobs run in order, so the last one to finish has seen every save before it.
    lastJob_ = worker_.Run([this] { WriteWaiting(); });
}

void SaveWriter::Wait() {
    if (lastJob_.valid()) lastJob_.wait();
}

std::optional<SaveWriter::Outcome> SaveWriter::TakeOutcome() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(ended_, std::nullopt);
}

void SaveWriter::WriteWaiting() {
    std::optional<Bytes> bytes;
    {
        const std::scoped_lock lock(mutex_);
        bytes = std::exchange(waiting_, std::nullopt);
    }
    // A newer save replaced the one that this job was made for, and an earlier job wrote it.
    if (!bytes) return;
    Outcome outcome{.written = true};
    try {
        write_(*bytes);
    } catch (const std::exception& error) {
        outcome = {.written = false, .failure = error.what()};
    }
    const std::scoped_lock lock(mutex_);
    ended_ = std::move(outcome);
}

}  // namespace driftline

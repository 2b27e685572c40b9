#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Worker.h"
#include "engine/platform/Files.h"

namespace driftline {

/// Writes saves on a thread of its own, one at a time, so that no frame waits for the disk. A save that is still
/// waiting for its turn when a newer one comes is dropped: only the newest matters.
class SaveWriter {
public:
    struct Outcome {
        bool written = false;
        std::string failure;  ///< Why not, when not.
    };
    using Write = std::function<void(std::span<const uint8_t>)>;

    /// `write` runs on the writer's thread and throws when it fails.
    explicit SaveWriter(Write write) : write_(std::move(write)) {}

    void Submit(Bytes bytes);
    /// Returns once every save submitted so far is written, has failed or was dropped.
    void Wait();
    /// What became of the latest save that ended since the last call.
    std::optional<Outcome> TakeOutcome();

private:
    void WriteWaiting();

    Write write_;
    std::mutex mutex_;
    std::optional<Bytes> waiting_;
    std::optional<Outcome> ended_;
    std::future<void> lastJob_;
    Worker worker_;  ///< Last, so that its thread is finished before the rest goes.
};

}  // namespace driftline

#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace driftline::backend {

/// Allows each subject a number of attempts in a span of time. Not thread-safe.
class Throttle {
public:
    Throttle(int attempts, std::int64_t seconds) : allowed_(attempts), span_(seconds) {}

    /// Counts an attempt; throws `Error` when it is one too many.
    void Attempt(const std::string& subject, std::int64_t now);
    void Forgive(const std::string& subject) { windows_.erase(subject); }

private:
    struct Window {
        std::int64_t end = 0;
        int attempts = 0;
    };

    int allowed_;
    std::int64_t span_;
    std::int64_t nextSweep_ = 0;
    std::unordered_map<std::string, Window> windows_;
};

}  // namespace driftline::backend

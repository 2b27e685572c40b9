#pragma once

#include <chrono>

namespace driftline {

/// A calendar date and time of day. Whether it is UTC or local is up to its holder.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The one source of all time in the game.
class Clock {
public:
    virtual ~Clock() = default;
    /// Monotonic seconds since the clock was made.
    virtual double Seconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
};

/// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    void Advance(double seconds) { seconds_ += seconds; }

    double Seconds() const override { return seconds_; }
    DateTime UtcNow() const override {
        return start + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds_));
    }
    DateTime LocalNow() const override { return UtcNow(); }

    DateTime start = std::chrono::sys_days(std::chrono::year(2026) / 6 / 21);

private:
    double seconds_ = 0;
};

}  // namespace driftline

/*
 * Declares a clock that counts seconds from its own construction and tells the date in UTC and
 * local time.
 */
#pragma once

#include "engine/core/Clock.h"

namespace driftline {

/// The machine's own time.
class SystemClock final : public Clock {
public:
    double Seconds() const override;
    DateTime UtcNow() const override;
    DateTime LocalNow() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace driftline

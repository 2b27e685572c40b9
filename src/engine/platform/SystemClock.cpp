/*
 * Measures elapsed time on the steady clock, which never runs backwards, and takes dates from the
 * system clock, which may be reset meanwhile.
 */
#include "engine/platform/SystemClock.h"

#include <ctime>

namespace driftline {

double SystemClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

DateTime SystemClock::UtcNow() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

DateTime SystemClock::LocalNow() const {
    const DateTime utc = UtcNow();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset includes daylight saving: two hours ahead of UTC adds 7200 seconds.
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace driftline

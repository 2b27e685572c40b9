/*
 * Counts attempts per subject in windows that open with the first attempt.
 */
#include "backend/service/Throttle.h"

#include "backend/protocol/Error.h"

namespace driftline::backend {

void Throttle::Attempt(const std::string& subject, std::int64_t now) {
    // Drops expired windows at most once a span.
    if (now >= nextSweep_) {
        std::erase_if(windows_, [now](const auto& entry) { return entry.second.end <= now; });
        nextSweep_ = now + span_;
    }
    Window& window = windows_[subject];
    // A new entry ends at 0, so it is opened here too.
    if (window.end <= now) window = {now + span_, 0};
    if (window.attempts >= allowed_) throw Error{ErrorCode::RateLimitReached, "Too many attempts; try again later"};
    ++window.attempts;
}

}  // namespace driftline::backend

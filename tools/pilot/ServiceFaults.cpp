#include "pilot/ServiceFaults.h"

namespace driftline {
namespace {

using backend::ErrorCode;

/// In frames: up to 10 s in the menus and 20 s in a run.
constexpr int kLongestDelay = 600;

}  // namespace

backend::Fault ServiceFaults::operator()(const backend::Request&) {
    if (random_.Value() >= share_) return {};
    ++*spoiled_;
    // Squared, so that most delays are short and a few are long.
    const float lateness = random_.Value();
    const int delay = static_cast<int>(kLongestDelay * lateness * lateness);
    switch (random_.Range(0, 6)) {
        case 0: return {.delayFrames = delay};
        case 1: return {.error = ErrorCode::NoConnection, .delayFrames = delay};
        // The request got through, but its answer was lost on the way back.
        case 2: return {.error = ErrorCode::NoConnection, .reachesService = true, .delayFrames = delay};
        case 3: return {.error = ErrorCode::TemporaryServiceError, .delayFrames = delay};
        case 4: return {.error = ErrorCode::UnexpectedError, .reachesService = true};
        default: return {.error = ErrorCode::RateLimitReached};
    }
}

}  // namespace driftline

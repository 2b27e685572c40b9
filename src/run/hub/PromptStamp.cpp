/*
 * Writes a UTC time as a text stamp of whole seconds, reads it back, and tells whether a day has
 * passed since.
 */
#include "run/hub/PromptStamp.h"

#include <fmt/chrono.h>

#include <ctime>
#include <optional>

#include "engine/core/Log.h"

namespace driftline {
namespace {

using namespace std::chrono;

constexpr hours kPromptInterval{24};

std::optional<DateTime> ParseStamp(const std::string& stamp) {
    std::tm fields{};
    if (!strptime(stamp.c_str(), "%m/%d/%Y %H:%M:%S", &fields)) return std::nullopt;
    // timegm takes the fields as UTC, where mktime would shift them by the local time zone.
    const DateTime time(seconds(timegm(&fields)));
    // strptime also takes short fields, trailing text and the 31st of February.
    return FormatPromptStamp(time) == stamp ? std::optional(time) : std::nullopt;
}

}  // namespace

std::string FormatPromptStamp(DateTime utc) {
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(floor<seconds>(utc.time_since_epoch()).count()));
}

bool IsPromptDue(const std::string& stamp, DateTime utcNow) {
    // An empty stamp, or one of a single character, counts as no stamp.
    if (stamp.size() < 2) return true;
    const std::optional<DateTime> last = ParseStamp(stamp);
    if (!last) return false;
    Log::Info("TIME PASSED: {}", duration_cast<minutes>(utcNow - *last).count());
    // Exactly 24 hours is enough; 23 hours and 59 minutes is not.
    return utcNow - *last >= kPromptInterval;
}

}  // namespace driftline

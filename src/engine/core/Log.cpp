/*
 * Prints messages to stderr through spdlog and copies them to the captures alive at that moment.
 * Both share one state, built on first use. The printed level filters only the output, while each
 * capture applies its own `least`.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <mutex>

namespace driftline {
namespace {

// Indexed by the value of LogLevel, so the order must match that enumeration.
constexpr spdlog::level::level_enum kSpdLevels[] = {spdlog::level::trace, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err, spdlog::level::off};

struct LogState {
    LogState() {
        logger.set_pattern("%^[%l]%$ %v");
        // spdlog reads a name it doesn't know as "off".
        if (levelOverride) logger.set_level(spdlog::level::from_str(levelOverride));
    }

    const char* levelOverride = std::getenv("DRIFTLINE_LOG");
    spdlog::logger logger{"driftline", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    // Guards the list of captures and the lines that `Write` adds to them; the sink has its own
    // lock.
    std::mutex mutex;
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::SetPrintedLevel(LogLevel level) {
    if (!State().levelOverride) State().logger.set_level(kSpdLevels[static_cast<int>(level)]);
}

// Looks at the printed level alone. `Log::Trace` asks here first, so its messages reach a capture
// only while trace is being printed.
bool Log::IsTracing() {
    return State().logger.should_log(spdlog::level::trace);
}

void Log::Write(LogLevel level, std::string_view message) {
    State().logger.log(kSpdLevels[static_cast<int>(level)], message);
    const std::lock_guard lock(State().mutex);
    for (LogCapture* capture : State().captures) {
        if (level >= capture->least) capture->lines.push_back({level, std::string(message)});
    }
}

LogCapture::LogCapture(LogLevel least) : least(least) {
    const std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

// The list holds bare pointers, so a capture must leave it before its memory goes.
LogCapture::~LogCapture() {
    const std::lock_guard lock(State().mutex);
    std::erase(State().captures, this);
}

// Counts lines, not occurrences: a line that holds the text twice adds 1.
int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const Line& line) { return line.text.find(text) != std::string::npos; }));
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> errors;
    for (const Line& line : lines) {
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    }
    return errors;
}

}  // namespace driftline

#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace driftline {

/// Trace is for per-step diagnostics and is off unless the environment sets DRIFTLINE_LOG=trace.
enum class LogLevel { Trace, Info, Warning, Error, Off };

namespace Log {

/// The least level that is printed; DRIFTLINE_LOG overrides it.
void SetPrintedLevel(LogLevel level);
bool IsTracing();
void Write(LogLevel level, std::string_view message);

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
    if (IsTracing()) Write(LogLevel::Trace, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Keeps everything logged at `least` or above while it lives.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    explicit LogCapture(LogLevel least = LogLevel::Trace);
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    bool Contains(std::string_view text) const { return Count(text) > 0; }
    int Count(std::string_view text) const;
    std::vector<std::string> Errors() const;

    std::vector<Line> lines;
    const LogLevel least;
};

}  // namespace driftline

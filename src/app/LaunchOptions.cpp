/*
 * Reads a window size from text, with the message for a bad one, and gives each server its own
 * data folder.
 */
#include "app/LaunchOptions.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>

namespace driftline {
namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;

// The whole text must be a number in range: from_chars skips no spaces and reports overflow, and
// the check on stop refuses "720p".
bool ParseSide(std::string_view text, int& side) {
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), side);
    return error == std::errc() && stop == text.end() && side >= kMinSide && side <= kMaxSide;
}

}  // namespace

std::optional<glm::ivec2> LaunchOptions::ParseSize(std::string_view text) {
    // Splits at the first x, so a second one lands in the height and is refused.
    const size_t cross = text.find('x');
    glm::ivec2 size;
    const bool valid = cross != std::string_view::npos && ParseSide(text.substr(0, cross), size.x) &&
                       ParseSide(text.substr(cross + 1), size.y);
    return valid ? std::optional(size) : std::nullopt;
}

std::string LaunchOptions::CheckSize(const std::string& text) {
    return ParseSize(text) ? "" : fmt::format("a size such as 1280x720 is needed, each side {} to {}", kMinSide, kMaxSide);
}

std::filesystem::path LaunchOptions::DataFolder() const {
    if (server.empty()) return dataDir;
    // Trailing slashes go before the replacement, so that "a:1/" and "a:1" both give "a_1".
    std::string name = server.substr(0, server.find_last_not_of('/') + 1);
    // The unsigned type matters, since isalnum is undefined for negative characters.
    std::ranges::replace_if(name, [](unsigned char c) { return !std::isalnum(c); }, '_');
    return dataDir / "servers" / name;
}

}  // namespace driftline

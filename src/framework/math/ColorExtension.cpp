/*
 * Offers channelwise colour arithmetic and a parser for text such as RGBA(1, 0.5, 0, 1), which is
 * cut at the commas and read channel by channel.
 */
#include "framework/math/ColorExtension.h"

#include <charconv>
#include <glm/common.hpp>
#include <glm/exponential.hpp>

namespace driftline::ColorExtension {
namespace {

constexpr std::string_view kPrefix = "RGBA(";

bool ParseChannel(std::string_view text, float& channel) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    const char* end = text.data() + text.find_last_not_of(' ') + 1;
    const auto [stop, error] = std::from_chars(text.data() + first, end, channel);
    // The number must fill the trimmed text, so "1x" fails; isfinite refuses the "inf" and "nan"
    // that from_chars accepts.
    return error == std::errc() && stop == end && std::isfinite(channel);
}

}  // namespace

Color Clamp01(Color c) {
    return Color(glm::clamp(c.ToVector(), 0.0f, 1.0f));
}

Color Pow(Color c, float pow) {
    return Color(glm::pow(c.ToVector(), Vector4(pow)));
}

float Magnitude(Color c) {
    return Length(c.ToVector());
}

bool TryParse(Color& c, std::string_view val) {
    if (val.size() <= kPrefix.size()) return false;
    std::string_view rest = val.substr(kPrefix.size(), val.size() - kPrefix.size() - 1);
    Vector4 channels;
    for (int i = 0; i < 4; ++i) {
        const size_t comma = rest.find(',');
        if (!ParseChannel(rest.substr(0, comma), channels[i])) return false;
        // After the last piece rest becomes empty, so a missing channel fails in ParseChannel, and
        // c is left as it was.
        rest = comma == std::string_view::npos ? "" : rest.substr(comma + 1);
    }
    c = Color(channels);
    return true;
}

}  // namespace driftline::ColorExtension

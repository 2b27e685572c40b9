#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace driftline {

struct StyledCharacter {
    static constexpr int kNoLink = -1;

    char32_t code = 0;
    float scale = 1;  ///< Of the label's font size.
    float rise = 0;   ///< Above the baseline, in ems of the label's font size.
    int link = kNoLink;
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;
};

StyledText PlainText(std::string_view text);

/// Reads <size=80%>, <voffset=0.15em>, <link="id"> and their closing tags, <br>, and <lt> for a literal '<'.
/// Anything else in angle brackets stays as it is written.
StyledText ParseMarkup(std::string_view text);

/// Makes text from another player safe to splice into markup.
std::string EscapeMarkup(std::string_view text);

}  // namespace driftline

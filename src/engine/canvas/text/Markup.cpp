/*
 * Turns UTF-8 text into characters that each carry a full copy of the style in force where they
 * stand. ParseMarkup alternates between appending the text before a tag and letting the tag change
 * the reader's current style; PlainText only appends. A character's link is an index into the
 * links of the same result.
 */
#include "engine/canvas/text/Markup.h"

#include <charconv>
#include <cmath>

#include "engine/canvas/text/Utf8.h"

namespace driftline {
namespace {

/// Reads a tag of the form `prefix`, number, `unit` into `value`, multiplied by `factor`.
bool ReadAmount(std::string_view tag, std::string_view prefix, std::string_view unit, float factor, float& value) {
    if (!tag.starts_with(prefix)) return false;
    float amount = 0;
    const auto [rest, error] = std::from_chars(tag.begin() + prefix.size(), tag.end(), amount);
    // The number may parse as infinity or NaN, hence the finite check. What follows it must be
    // exactly the unit, so "size=80" is refused. The value is written only on success, and a
    // refused tag leaves the style as it was.
    if (error != std::errc() || !std::isfinite(amount) || std::string_view(rest, tag.end()) != unit) return false;
    value = amount * factor;
    return true;
}

class MarkupReader {
public:
    StyledText result;

    void Append(std::string_view text) {
        for (const char32_t code : DecodeUtf8(text)) {
            style_.code = code;
            result.characters.push_back(style_);
        }
    }

    /// False when it is not a tag of ours.
    bool ApplyTag(std::string_view tag) {
        if (tag == "br" || tag == "lt") {
            Append(tag == "br" ? "\n" : "<");
        } else if (tag == "/size") {
            // Closing tags return to the default and not to an enclosing tag's value: after
            // <size=80%><size=50%></size> the scale is 1.
            style_.scale = 1;
        } else if (tag == "/voffset") {
            style_.rise = 0;
        } else if (tag == "/link") {
            style_.link = StyledCharacter::kNoLink;
        } else if (constexpr std::string_view kLink = "link="; tag.starts_with(kLink)) {
            OpenLink(tag.substr(kLink.size()));
        } else {
            return ReadAmount(tag, "size=", "%", 0.01f, style_.scale) ||
                   ReadAmount(tag, "voffset=", "em", 1, style_.rise);
        }
        return true;
    }

private:
    void OpenLink(std::string_view id) {
        // Quotes are optional. The length check keeps a lone quote from counting as both the
        // opening and the closing one.
        if (id.size() >= 2 && id.front() == '"' && id.back() == '"') id = id.substr(1, id.size() - 2);
        style_.link = static_cast<int>(result.links.size());
        result.links.emplace_back(id);
    }

    StyledCharacter style_;
};

}  // namespace

StyledText PlainText(std::string_view text) {
    MarkupReader reader;
    reader.Append(text);
    return std::move(reader.result);
}

StyledText ParseMarkup(std::string_view text) {
    MarkupReader reader;
    while (true) {
        const std::size_t open = text.find('<');
        // With no '<' the search starts at npos and finds nothing, so the one check below covers
        // both cases.
        const std::size_t close = text.find('>', open);
        if (close == std::string_view::npos) break;
        reader.Append(text.substr(0, open));
        const bool isTag = reader.ApplyTag(text.substr(open + 1, close - open - 1));
        if (!isTag) reader.Append("<");
        // After something that is not a tag, reading resumes just past its '<'. In "a <b <br>" the
        // first '<' pairs with the final '>' and fails, yet the <br> inside is still found.
        text.remove_prefix((isTag ? close : open) + 1);
    }
    reader.Append(text);
    return std::move(reader.result);
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    // Going byte by byte is sound because '<' never occurs inside a multi-byte UTF-8 sequence.
    for (const char byte : text) escaped += byte == '<' ? std::string_view("<lt>") : std::string_view(&byte, 1);
    return escaped;
}

}  // namespace driftline

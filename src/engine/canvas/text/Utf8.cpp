/*
 * Converts between UTF-8 bytes and code points, one code point at a time, with Boost.Locale doing
 * the bit work.
 */
#include "engine/canvas/text/Utf8.h"

#include <boost/locale/utf.hpp>
#include <iterator>

namespace driftline {
namespace {

namespace utf = boost::locale::utf;

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (auto at = text.begin(); at != text.end();) {
        const auto start = at;
        const utf::code_point code = utf::utf_traits<char>::decode(at, text.end());
        const bool malformed = code == utf::illegal || code == utf::incomplete;
        // Resuming one byte after the start, wherever the decoder stopped, keeps good bytes that
        // follow a broken lead: E2 41 gives U+FFFD and then "A".
        if (malformed) at = start + 1;
        decoded += malformed ? kReplacement : code;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) utf::utf_traits<char>::encode(code, std::back_inserter(encoded));
    return encoded;
}

}  // namespace driftline

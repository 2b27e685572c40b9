#include "frontend/online/EmailPattern.h"

#include <regex>
#include <string>

namespace driftline {
namespace {

/// std::regex knows only ASCII letters, so each character beyond ASCII stands in as one.
std::string Narrowed(std::string_view text) {
    std::string narrow;
    for (const unsigned char byte : text) {
        if (byte < 0x80) narrow += static_cast<char>(byte);
        if (byte >= 0xC0) narrow += 'a';
    }
    return narrow;
}

}  // namespace

bool MatchesEmailPattern(std::string_view address) {
    static const std::regex pattern(R"(^([\w\.\-]+)@([\w\-]+)((\.(\w){2,3})+)$)");
    return std::regex_match(Narrowed(address), pattern);
}

}  // namespace driftline

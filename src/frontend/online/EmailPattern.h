#pragma once

#include <string_view>

namespace driftline {

/// Whether the account forms take this UTF-8 text as an address: a name, "@", one domain word, then endings of two or
/// three letters each.
bool MatchesEmailPattern(std::string_view address);

}  // namespace driftline

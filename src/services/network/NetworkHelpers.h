#pragma once

#include <string>
#include <string_view>

namespace driftline::NetworkHelpers {

/// The MD5 digest of the text's ASCII bytes, each other character counting as one '?', as 32 upper-case hexadecimal
/// digits.
std::string CalculateMD5Hash(std::string_view input);

}  // namespace driftline::NetworkHelpers

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace driftline::backend {

/// Standard Base64 (RFC 4648), the form in which attachments travel.
std::string ToBase64(std::span<const std::uint8_t> bytes);
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);

}  // namespace driftline::backend

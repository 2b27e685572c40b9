#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace driftline {

/// A name as 32 bits (FNV-1a). State hashes are stored in replays that players exchange: the function must never
/// change.
struct NameHash {
    std::int32_t value = 0;

    constexpr NameHash() = default;
    constexpr NameHash(std::int32_t hash) : value(hash) {}
    constexpr NameHash(const std::convertible_to<std::string_view> auto& name) {
        std::uint32_t hash = 2166136261u;
        for (char letter : std::string_view(name)) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
        value = static_cast<std::int32_t>(hash);
    }

    constexpr bool operator==(const NameHash&) const = default;
};

}  // namespace driftline

#pragma once

#include <cstdint>

#include "engine/canvas/Alignment.h"

namespace driftline {

/// What something asks of a layout along one axis.
struct LayoutSize {
    static constexpr float kUnset = -1;

    float min = kUnset;
    float preferred = kUnset;
    float flexible = kUnset;  ///< Its share of the room left over.
};

/// A running hash of the inputs of a layout.
class LayoutStamp {
public:
    /// Takes values without padding bytes: numbers, enumerators, vectors, pointers.
    template <typename... Values>
    void Add(const Values&... values) {
        (AddBytes(&values, sizeof values), ...);
    }

    bool operator==(const LayoutStamp&) const = default;

private:
    void AddBytes(const void* bytes, std::size_t count) {
        constexpr std::uint64_t kFnvPrime = 0x100000001b3;
        for (std::size_t i = 0; i < count; ++i)
            hash_ = (hash_ ^ static_cast<const std::uint8_t*>(bytes)[i]) * kFnvPrime;
    }

    std::uint64_t hash_ = 1;
};

}  // namespace driftline

/*
 * Wraps libsodium's Base64 functions in standard containers, using the alphabet with "+" and "/"
 * and with padding.
 */
#include "backend/protocol/Base64.h"

#include <sodium.h>

namespace driftline::backend {

constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    // The length includes a terminator: 3 bytes need 4 characters and so 5 places.
    std::string text(sodium_base64_encoded_len(bytes.size(), kVariant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), kVariant);
    text.pop_back();  // The terminator.
    return text;
}

std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
    // Four characters hold at most three bytes: 8 characters get room for 7 where 6 are enough.
    // `size` then tells how many were written.
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 1);
    std::size_t size = 0;
    // With no characters to ignore and no end pointer, line breaks, spaces or trailing text make
    // the decoding fail.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr, kVariant) !=
        0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace driftline::backend

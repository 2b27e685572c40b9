#include "services/network/NetworkHelpers.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace driftline {
namespace {

constexpr unsigned char kUtf8Continuation = 0x80;
constexpr unsigned char kUtf8Lead = 0xC0;

// The text is UTF-8: a character beyond ASCII is a lead byte and its continuation bytes.
std::string AsAscii(std::string_view text) {
    std::string ascii;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < kUtf8Continuation) {
            ascii += c;
        } else if (byte >= kUtf8Lead) {
            ascii += '?';
        }
    }
    return ascii;
}

}  // namespace

std::string NetworkHelpers::CalculateMD5Hash(std::string_view input) {
    const std::string ascii = AsAscii(input);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(ascii.data(), ascii.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02X}", digest[i]);
    return hex;
}

}  // namespace driftline

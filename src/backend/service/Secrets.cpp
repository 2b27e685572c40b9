/*
 * Makes and hashes tokens and passwords with libsodium. Token hashes are repeatable, so they can
 * be compared directly, while password hashes are salted and need Matches. Constructing a
 * PasswordHasher also initialises the library, which should come before the other calls.
 */
#include "backend/service/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace driftline::backend {
namespace {

constexpr std::size_t kTokenBytes = 16;

template <std::size_t Size>
std::string ToHex(const std::array<unsigned char, Size>& bytes) {
    // Two digits a byte and a closing zero: 16 bytes need 33 characters.
    char text[2 * Size + 1];
    return sodium_bin2hex(text, sizeof text, bytes.data(), Size);
}

}  // namespace

std::string RandomToken() {
    std::array<unsigned char, kTokenBytes> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes);
}

std::string HashToken(const std::string& token) {
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return ToHex(hash);
}

PasswordHasher::PasswordHasher(bool cheap) : cheap_(cheap) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium can't start");
}

std::string PasswordHasher::Hash(const std::string& password) {
    const auto passes = cheap_ ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = cheap_ ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    // The text records its own salt and costs, so Matches needs no cheap_ and accepts hashes of
    // either strength.
    char hash[crypto_pwhash_STRBYTES];
    slots_.acquire();
    // The result is checked only after the release, so a failure doesn't keep a slot.
    const int failed =
        crypto_pwhash_str_alg(hash, password.data(), password.size(), passes, memory, crypto_pwhash_ALG_ARGON2ID13);
    slots_.release();
    if (failed) throw std::runtime_error("out of memory while hashing a password");
    return hash;
}

bool PasswordHasher::Matches(const std::string& password, const std::string& hash) {
    slots_.acquire();
    const int differs = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size());
    slots_.release();
    return !differs;
}

}  // namespace driftline::backend

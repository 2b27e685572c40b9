#pragma once

#include <semaphore>
#include <string>

namespace driftline::backend {

/// Unguessable hexadecimal text: player ids, secrets and tokens.
std::string RandomToken();

/// What is stored in place of a random token. Fast, so not for passwords.
std::string HashToken(const std::string& token);

/// Argon2id. Safe to use from many threads, of which only a few hash at a time: each takes 64 MiB.
class PasswordHasher {
public:
    /// `cheap` makes hashes that cost, and protect, next to nothing.
    explicit PasswordHasher(bool cheap);

    std::string Hash(const std::string& password);
    bool Matches(const std::string& password, const std::string& hash);

private:
    static constexpr int kParallelHashes = 4;

    bool cheap_;
    std::counting_semaphore<kParallelHashes> slots_{kParallelHashes};
};

}  // namespace driftline::backend

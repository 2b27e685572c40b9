#pragma once

#include <cstddef>
#include <string>

namespace driftline::backend {

/// Over HTTP a request is a POST of its body to this path followed by its operation.
inline constexpr char kOperationPath[] = "/v1/";
inline constexpr char kGameTokenHeader[] = "Game-Token";
inline constexpr char kAccessTokenHeader[] = "Access-Token";

/// The most that a request or an answer may hold: an attachment and its record.
inline constexpr std::size_t kMaxAttachmentBytes = 4 << 20;
inline constexpr std::size_t kMaxPlainBodyBytes = 16 << 10;
inline constexpr std::size_t kMaxBodyBytes = kMaxAttachmentBytes + kMaxPlainBodyBytes;

struct WireRequest {
    std::string operation;
    std::string body;  ///< JSON.
    std::string gameToken;
    std::string accessToken;
};

struct WireAnswer {
    int status = 0;  ///< As in HTTP.
    std::string body;
};

/// A way to the service.
class Transport {
public:
    virtual ~Transport() = default;

    /// Blocks until the answer is there or can't come, which is an error answer too. One call at a time.
    virtual WireAnswer Exchange(const WireRequest& request) = 0;

    /// Makes an `Exchange` that is running on another thread give up soon.
    virtual void Interrupt() {}
};

}  // namespace driftline::backend

/*
 * Carries each request as an HTTP POST over a connection that is reused for quick successions. A
 * failed exchange becomes an encoded `NoConnection` error, so the caller decodes failures just as
 * it does the service's own answers.
 */
#include "backend/client/HttpTransport.h"

#include <httplib.h>

#include "backend/protocol/Wire.h"

namespace driftline::backend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kConnectTimeout = 3s;
// Limits each wait for data, not the whole exchange: a large attachment may take longer as long as
// bytes keep coming.
constexpr auto kSilenceTimeout = 15s;
// Well under the server's own limit: a request sent just as the server hangs up would be lost.
constexpr auto kReuseConnectionFor = 1s;

class HttpTransport final : public Transport {
public:
    explicit HttpTransport(const std::string& origin) : http_(origin) {
        http_.enable_server_certificate_verification(true);
        // Sends small requests at once instead of holding them back to be merged.
        http_.set_tcp_nodelay(true);
        http_.set_keep_alive(true);
        http_.set_connection_timeout(kConnectTimeout);
        http_.set_read_timeout(kSilenceTimeout);
        http_.set_write_timeout(kSilenceTimeout);
    }

    WireAnswer Exchange(const WireRequest& request) override {
        // Closes a connection that has been idle too long; `send` then opens a new one.
        if (Clock::now() - lastUsed_ > kReuseConnectionFor) http_.stop();

        WireAnswer answer;
        httplib::Request post;
        post.method = "POST";
        post.path = kOperationPath + request.operation;
        post.headers = {{"Content-Type", "application/json"},
                        {kGameTokenHeader, request.gameToken},
                        {kAccessTokenHeader, request.accessToken}};
        post.body = request.body;
        // Returning false aborts the transfer, so an answer above 4,210,688 bytes (4 MiB and 16
        // KiB) ends as a `NoConnection` error instead of filling memory.
        post.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
            answer.body.append(data, size);
            return answer.body.size() <= kMaxBodyBytes;
        };
        const httplib::Result result = http_.send(post);
        lastUsed_ = Clock::now();
        if (!result) {
            return EncodeAnswer(
                Error{ErrorCode::NoConnection, "No answer from the server: " + to_string(result.error())});
        }
        answer.status = result->status;
        return answer;
    }

    // Called while another thread is inside `send`, which httplib allows; that `send` then fails
    // and `Exchange` returns its error.
    void Interrupt() override { http_.stop(); }

private:
    httplib::Client http_;
    Clock::time_point lastUsed_;
};

}  // namespace

bool IsServerUrl(const std::string& url) {
    // The whole text must match, so a path, query or user name is refused.
    return std::regex_match(url, std::regex(R"(https?://([\w.-]+|\[[\d:]+\])(:\d{1,5})?/?)"));
}

std::unique_ptr<Transport> MakeHttpTransport(const std::string& url) {
    if (!IsServerUrl(url)) throw std::invalid_argument("'" + url + "' is not of the form http[s]://host[:port]");
    // The operation path brings its own leading slash.
    return std::make_unique<HttpTransport>(url.ends_with('/') ? url.substr(0, url.size() - 1) : url);
}

}  // namespace driftline::backend

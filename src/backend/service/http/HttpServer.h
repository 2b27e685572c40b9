#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace driftline::backend {

class OnlineService;

struct Endpoint {
    std::string host = "127.0.0.1";
    int port = 0;                       ///< 0 takes any free one.
    std::filesystem::path certificate;  ///< PEM. With it and its key the server speaks HTTPS.
    std::filesystem::path privateKey;
};

/// Serves the operations and the password reset page, on threads of its own, for as long as it lives.
class HttpServer {
public:
    /// Throws `std::runtime_error` when the address is taken or the certificate is unusable.
    HttpServer(OnlineService& service, const Endpoint& endpoint);
    /// Finishes the requests under way.
    ~HttpServer();

    const std::string& Url() const { return url_; }

private:
    int Bind(const Endpoint& endpoint);

    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::atomic<bool> listenerEnded_ = false;
    std::thread listener_;
};

}  // namespace driftline::backend

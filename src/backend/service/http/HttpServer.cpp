#include "backend/service/http/HttpServer.h"

#include <httplib.h>

#include <charconv>

#include "backend/protocol/Wire.h"
#include "backend/service/OnlineService.h"
#include "backend/service/http/ResetPage.h"

namespace driftline::backend {
namespace {

using httplib::Response;
using HttpRequest = httplib::Request;
using Routing = httplib::Server::HandlerResponse;

// A connection holds a thread for as long as it is open, even when idle: so many threads, and little patience.
constexpr std::size_t kThreads = 256;
constexpr int kIdleSeconds = 2;
constexpr std::size_t kRequestsPerConnection = 10000;
constexpr char kJson[] = "application/json";

/// Answers, and hangs up: whatever of the request is still unread must not be taken for the next one.
void Refuse(Response& response, const Error& error) {
    const WireAnswer answer = EncodeAnswer(error);
    response.status = answer.status;
    response.set_content_provider(answer.body.size(), kJson,
                                  [answer](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(answer.body.data(), answer.body.size());
                                      return false;
                                  });
}

/// The library's own limit misses chunked and compressed bodies, so only plain ones of a stated size get in.
bool HasAcceptableBody(const HttpRequest& request) {
    if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding")) return false;
    if (request.method == "GET") return true;
    const std::string stated = request.get_header_value("Content-Length");
    std::size_t size = 0;
    const auto parsed = std::from_chars(stated.data(), stated.data() + stated.size(), size);
    return request.method == "POST" && parsed.ec == std::errc() && size <= kMaxBodyBytes;
}

void ServeOperations(httplib::Server& server, OnlineService& service) {
    server.set_pre_routing_handler([](const HttpRequest& request, Response& response) {
        if (HasAcceptableBody(request)) return Routing::Unhandled;
        Refuse(response, {ErrorCode::InvalidRequest, "The body must be plain, of a stated size and not too large"});
        return Routing::Handled;
    });
    server.set_exception_handler([](const HttpRequest&, Response& response, std::exception_ptr) {
        Refuse(response, {ErrorCode::UnexpectedError, "The service failed"});
    });
    server.Post(kOperationPath + std::string(R"((\w{0,64}))"), [&](const HttpRequest& request, Response& response) {
        WireAnswer answer =
            service.Handle({request.matches[1], request.body, request.get_header_value(kGameTokenHeader),
                            request.get_header_value(kAccessTokenHeader)});
        response.status = answer.status;
        response.set_content(answer.body, kJson);
    });
}

void ShowPage(Response& response, const std::string& page) {
    response.set_header("Cache-Control", "no-store");
    response.set_header("Referrer-Policy", "no-referrer");
    response.set_header("Content-Security-Policy",
                        "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'none'");
    response.set_content(page, "text/html; charset=utf-8");
}

void ServeResetPage(httplib::Server& server, OnlineService& service) {
    // Only posting uses the link up, since mail scanners open every link they see.
    server.Get(kResetPath, [](const HttpRequest&, Response& response) { ShowPage(response, ResetFormPage()); });
    server.Post(kResetPath, [&](const HttpRequest& request, Response& response) {
        const std::optional<Error> error =
            service.ResetPassword(request.get_param_value("token"), request.get_param_value("password"));
        if (error) response.status = EncodeAnswer(*error).status;
        ShowPage(response, ResetOutcomePage(error));
    });
}

std::unique_ptr<httplib::Server> MakeServer(const Endpoint& endpoint) {
    if (endpoint.certificate.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(endpoint.certificate.c_str(), endpoint.privateKey.c_str());
    if (!server->is_valid()) throw std::runtime_error("can't use the certificate and key");
    return server;
}

}  // namespace

HttpServer::HttpServer(OnlineService& service, const Endpoint& endpoint) : server_(MakeServer(endpoint)) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_timeout(kIdleSeconds);
    server_->set_keep_alive_max_count(kRequestsPerConnection);
    ServeOperations(*server_, service);
    ServeResetPage(*server_, service);

    const int port = Bind(endpoint);
    url_ = (endpoint.certificate.empty() ? "http://" : "https://") + endpoint.host + ":" + std::to_string(port);
    listener_ = std::thread([this] {
        server_->listen_after_bind();
        listenerEnded_ = true;
    });
    // A stop that came before the listener runs would be missed.
    while (!server_->is_running() && !listenerEnded_) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    server_->stop();
    listener_.join();
}

int HttpServer::Bind(const Endpoint& endpoint) {
    // The library's default, SO_REUSEPORT, would let a second server share the port unnoticed.
    auto listening = std::make_shared<socket_t>();
    server_->set_socket_options([listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listening = socket;
    });
    const int port = endpoint.port == 0 ? server_->bind_to_any_port(endpoint.host) : endpoint.port;
    if (port < 0 || (endpoint.port != 0 && !server_->bind_to_port(endpoint.host, port))) {
        throw std::runtime_error("can't listen on " + endpoint.host + ":" + std::to_string(endpoint.port));
    }
    // The library leaves room for only five waiting connections.
    listen(*listening, SOMAXCONN);
    return port;
}

}  // namespace driftline::backend

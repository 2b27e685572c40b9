/*
 * Runs the online service as a process of its own. The command line fills one `Options` object,
 * from which the service's settings are made; the service comes up first, then the HTTP server on
 * top of it. The main thread then sleeps until SIGINT or SIGTERM, and both are torn down on the
 * way out. Failures travel as exceptions to `main`, which turns them into exit statuses.
 */
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "backend/service/OnlineService.h"
#include "backend/service/http/HttpServer.h"

namespace {

using namespace driftline::backend;

constexpr int kExitBadArguments = 2;
constexpr int kHighestPort = 65535;

struct Options {
    std::string database = "driftline-server.db";
    std::string smtpUrl;
    std::string publicUrl;
    Endpoint endpoint{"127.0.0.1", 8420, {}, {}};
};

// Splits at the last colon, so those inside a bracketed IPv6 host stay with it: "[::1]:8420" gives
// "[::1]" and 8420. A text that starts with its only colon has no host and is refused.
void ParseListen(const std::string& text, Endpoint& endpoint) {
    const std::size_t colon = text.rfind(':');
    const bool valid = colon != std::string::npos && colon > 0 &&
                       CLI::detail::lexical_cast(text.substr(colon + 1), endpoint.port) && endpoint.port >= 0 &&
                       endpoint.port <= kHighestPort;
    if (!valid) throw CLI::ValidationError("--listen", "HOST:PORT is expected");
    endpoint.host = text.substr(0, colon);
}

/// Accepts `scheme`:// and its secure form. The complaint leaves the URL out: it may hold a password.
CLI::Validator UrlOf(const std::string& scheme) {
    // CLI11 takes an empty result as acceptance and any other text as the complaint.
    const auto complain = [scheme](std::string& url) -> std::string {
        const bool valid = url.starts_with(scheme + "://") || url.starts_with(scheme + "s://");
        return valid ? "" : "a URL starting with " + scheme + ":// or " + scheme + "s:// is expected";
    };
    return {complain, ""};
}

void DeclareOptions(CLI::App& app, Options& options) {
    app.set_version_flag("--version", "driftline-server " DRIFTLINE_VERSION);
    app.add_option("--db", options.database, "The database, made if missing (driftline-server.db)")->type_name("FILE");
    // A callback, since one text fills both host and port. It keeps a reference to `options`,
    // which must therefore outlive the parse.
    app.add_option_function<std::string>(
           "--listen", [&](const std::string& text) { ParseListen(text, options.endpoint); },
           "Where to listen (127.0.0.1:8420); port 0 takes any free one")
        ->type_name("HOST:PORT");
    auto* certificate = app.add_option("--cert", options.endpoint.certificate, "Serve HTTPS with this PEM certificate");
    auto* key = app.add_option("--key", options.endpoint.privateKey, "The certificate's private key");
    // Each file needs the other, so giving just one of them is a parse error.
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    auto* smtp = app.add_option("--smtp", options.smtpUrl, "Send password reset mails through this mail server");
    auto* publicUrl = app.add_option("--public-url", options.publicUrl, "This server's address in those mails");
    // These two also come as a pair, which lets `MakeSettings` test `smtpUrl` alone. A value from
    // the environment counts as given, so it demands `--public-url` as well.
    smtp->type_name("URL")->envname("DRIFTLINE_SMTP")->check(UrlOf("smtp"))->needs(publicUrl);
    publicUrl->type_name("URL")->check(UrlOf("http"))->needs(smtp);
}

// Needs a URL with "://", which the check on `--public-url` ensures. For "http" that is found at
// 4, so the host starts at 7. With neither port nor path the search gives `npos`, and `substr`
// stops at the end of the text.
std::string HostOf(const std::string& url) {
    const std::size_t start = url.find("://") + 3;
    return url.substr(start, url.find_first_of(":/", start) - start);
}

Settings MakeSettings(const Options& options) {
    Settings settings;
    settings.database = options.database;
    // Found from the running executable rather than the working directory, so the server can be
    // started from anywhere: a binary in `bin` reads `share/driftline/assets` next to `bin`.
    settings.catalogue = LoadCatalogue(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../share/driftline/assets");
    spdlog::info("{} purchases, {} house rivals", settings.catalogue.purchases.size(), settings.catalogue.rivals.size());
    settings.logError = [](const std::string& message) { spdlog::error(message); };
    if (!options.smtpUrl.empty()) {
        // Cuts off all closing slashes.
        settings.publicUrl = options.publicUrl.substr(0, options.publicUrl.find_last_not_of('/') + 1);
        settings.mailer = MakeSmtpMailer(options.smtpUrl, "no-reply@" + HostOf(options.publicUrl));
    }
    return settings;
}

void ServeUntilSignalled(const Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    OnlineService service(MakeSettings(options));
    // Uses `service`, so it is declared after it and destroyed before it.
    const HttpServer server(service, options.endpoint);
    spdlog::info("Listening on {}", server.Url());
    int received = 0;
    // A signal that came during start-up has stayed pending and ends this wait at once.
    sigwait(&stopSignals, &received);
    spdlog::info("Stopping");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("The online service of Kelvane Driftline: accounts, cloud saves, coins, leaderboards and ghosts.");
    Options options;
    DeclareOptions(app, options);
    try {
        app.parse(argc, argv);
        ServeUntilSignalled(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // Must precede the handler below, since a `ParseError` is a `std::exception` too.
        return app.exit(error) == 0 ? EXIT_SUCCESS : kExitBadArguments;
    } catch (const std::exception& failure) {
        spdlog::error(failure.what());
        return EXIT_FAILURE;
    }
}

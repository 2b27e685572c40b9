/*
 * Sends mail over SMTP with libcurl, one connection handle per mail. MakeSmtpMailer returns a
 * function that holds its own copies of the URL and sender. Each call composes the full message,
 * lets curl pull it through ReadSome, and blocks until curl reports the outcome or the timeout
 * passes.
 */
#include "backend/service/Mailer.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

#include <memory>
#include <stdexcept>

namespace driftline::backend {
namespace {

// Shorter than the game's patience, so that the player hears how it ended.
constexpr long kTimeoutSeconds = 10;

// The time is formatted in UTC, which the fixed +0000 depends on. The empty line ends the headers.
std::string Compose(const Mail& mail, const std::string& sender) {
    return fmt::format(
        "Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\nFrom: <{}>\r\nTo: <{}>\r\nSubject: {}\r\n"
        "Content-Type: text/plain; charset=utf-8\r\n\r\n{}",
        fmt::gmtime(std::time(nullptr)), sender, mail.to, mail.subject, mail.body);
}

// Curl calls this repeatedly, and a return of 0 ends the upload. With 100000 bytes unsent and room
// for 65536, the calls return 65536, 34464 and 0.
std::size_t ReadSome(char* buffer, std::size_t size, std::size_t count, std::string_view* unsent) {
    const std::size_t copied = unsent->copy(buffer, size * count);
    unsent->remove_prefix(copied);
    return copied;
}

void Send(const std::string& url, const std::string& sender, const Mail& mail) {
    const std::string message = Compose(mail, sender);
    // A view into message, advanced by ReadSome, so both must live until the transfer ends.
    std::string_view unsent = message;
    const bool hasLogin = url.find('@') != std::string::npos;
    // Curl keeps only a pointer to this list. Declared before the handle, it is freed after it.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, mail.to.c_str()), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);

    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // With a login in the URL, the transfer fails unless TLS is available; without one, TLS is
    // used if the server offers it.
    curl_easy_setopt(curl.get(), CURLOPT_USE_SSL, static_cast<long>(hasLogin ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, sender.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, ReadSome);
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, &unsent);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kTimeoutSeconds);
    // Mail may be sent from any thread, so curl must not use signals for its timeouts.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK) {
        throw std::runtime_error(curl_easy_strerror(result));
    }
}

}  // namespace

Mailer MakeSmtpMailer(const std::string& url, const std::string& sender) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return [url, sender](const Mail& mail) { Send(url, sender, mail); };
}

}  // namespace driftline::backend

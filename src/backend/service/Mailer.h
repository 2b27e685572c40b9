#pragma once

#include <functional>
#include <string>

namespace driftline::backend {

struct Mail {
    std::string to;
    std::string subject;
    std::string body;  ///< Lines end in CRLF.
};

/// Returns once the mail has been accepted for delivery; throws `std::runtime_error` otherwise.
using Mailer = std::function<void(const Mail&)>;

/// Sends through smtp://[user:password@]host[:port] or smtps://. A password is only ever sent over TLS.
Mailer MakeSmtpMailer(const std::string& url, const std::string& sender);

}  // namespace driftline::backend

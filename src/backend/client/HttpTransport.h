#pragma once

#include <memory>
#include <string>

#include "backend/protocol/Transport.h"

namespace driftline::backend {

/// Whether the text has the form http[s]://host[:port], with or without a closing slash.
bool IsServerUrl(const std::string& url);

/// Reaches a `driftline-server`. HTTPS certificates are checked against the system's authorities, or those in the
/// file that SSL_CERT_FILE names. A request is never sent twice. Throws `std::invalid_argument` unless `IsServerUrl`.
std::unique_ptr<Transport> MakeHttpTransport(const std::string& url);

}  // namespace driftline::backend

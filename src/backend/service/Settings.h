#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "backend/service/Catalogue.h"
#include "backend/service/Mailer.h"

namespace driftline::backend {

/// The page behind the link in a password reset mail.
inline constexpr char kResetPath[] = "/reset";

/// The functions are called from any thread.
struct Settings {
    std::filesystem::path database;  ///< Made if missing.
    Catalogue catalogue;
    Mailer mailer;          ///< Without one, password recovery is refused.
    std::string publicUrl;  ///< Where a browser finds the server, without a closing slash.
    bool cheapPasswordHashes = false;
    std::function<std::int64_t()> now = [] { return std::time(nullptr); };  ///< Unix seconds.
    /// Hears of failures that are the service's own. Never given a secret.
    std::function<void(const std::string&)> logError = [](const std::string&) {};
};

}  // namespace driftline::backend

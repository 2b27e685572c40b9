#pragma once

#include <optional>
#include <string>

#include "backend/protocol/Error.h"

// The HTML behind a reset link. Nothing that a visitor sends appears in it.
namespace driftline::backend {

/// Posts the new password to its own address, which holds the token.
std::string ResetFormPage();
std::string ResetOutcomePage(const std::optional<Error>& error);

}  // namespace driftline::backend

#pragma once

#include <string>

#include "engine/core/Clock.h"

namespace driftline {

/// "MM/dd/yyyy HH:mm:ss"
std::string FormatPromptStamp(DateTime utc);
/// True without a stamp, or a whole day after it; never for a stamp that can't be read.
bool IsPromptDue(const std::string& stamp, DateTime utcNow);

}  // namespace driftline

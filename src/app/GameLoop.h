#pragma once

#include "app/LaunchOptions.h"

namespace driftline {

/// Opens the window and plays `scene` in real time until the player quits. Throws when the game can't go on.
void PlayInWindow(const LaunchOptions& options, const std::string& scene, bool fullscreen);

}  // namespace driftline

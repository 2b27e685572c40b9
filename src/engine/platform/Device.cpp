/*
 * Works out the data and asset folders from the environment and the running program, and hands
 * links to whatever opener is set.
 */
#include "engine/platform/Device.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace driftline {

std::filesystem::path Device::DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset.
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "driftline";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/driftline";
}

std::filesystem::path Device::AssetFolder() {
    // The link leads to the executable, so /usr/bin/game gives /usr/share/driftline/assets.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/driftline/assets";
}

void Device::OpenUrl(const std::string& url) {
    Log::Info("Opening {}", url);
    if (urlOpener) urlOpener(url);
}

}  // namespace driftline

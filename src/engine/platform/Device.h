#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Service.h"

namespace driftline {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// What the game knows of the machine that it runs on: `Service<Device>()`.
class Device : public EngineService {
public:
    /// $XDG_DATA_HOME/driftline
    static std::filesystem::path DefaultDataFolder();
    /// The assets that were built or installed with this program.
    static std::filesystem::path AssetFolder();

    void OpenUrl(const std::string& url);

    std::filesystem::path dataFolder;
    Reachability reachability = Reachability::LocalNetwork;
    /// The main loop ends after the frame that sets this.
    bool quitRequested = false;
    /// What the renderer reports of itself, once it has started; empty with no graphics.
    std::string graphicsDeviceName;
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceVersion;
    std::string graphicsDeviceType;
    /// Set by whoever has a browser to offer.
    std::function<void(const std::string&)> urlOpener;
};

}  // namespace driftline

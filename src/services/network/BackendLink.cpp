#include "services/network/BackendLink.h"

#include <fmt/format.h>

#include "backend/client/HttpTransport.h"
#include "backend/service/OnlineService.h"
#include "engine/platform/Device.h"

namespace driftline {
namespace {

std::unique_ptr<backend::Transport> Embed() {
    backend::Settings settings;
    settings.database = Service<Device>().dataFolder / "service.db";
    settings.catalogue = backend::LoadCatalogue(Device::AssetFolder());
    // Called on the client's thread, where the engine's log is out of bounds.
    settings.logError = [](const std::string& message) { fmt::print(stderr, "{}\n", message); };
    return backend::MakeEmbeddedTransport(std::move(settings));
}

}  // namespace

backend::Client& BackendLink::Client() {
    if (!client_) client_ = std::make_unique<backend::Client>(serverUrl.empty() ? Embed() : backend::MakeHttpTransport(serverUrl));
    client_->lockstep = lockstep;
    return *client_;
}

void BackendLink::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Pointer && client_) client_->Deliver();
}

}  // namespace driftline

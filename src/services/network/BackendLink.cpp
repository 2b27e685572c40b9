#include "services/network/BackendLink.h"

#include <fmt/format.h>

#include "backend/client/HttpTransport.h"
#include "backend/protocol/Wire.h"
#include "backend/service/OnlineService.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace driftline {
namespace {

/// Stands for a built-in service that could not start: every request finds no connection, so the game plays offline.
class Unreachable : public backend::Transport {
public:
    explicit Unreachable(std::string reason) : reason_(std::move(reason)) {}

    backend::WireAnswer Exchange(const backend::WireRequest&) override {
        return backend::EncodeAnswer(backend::Error{backend::ErrorCode::NoConnection, reason_});
    }

private:
    std::string reason_;
};

std::unique_ptr<backend::Transport> TryToEmbed() {
    backend::Settings settings;
    settings.database = Service<Device>().dataFolder / "service.db";
    settings.catalogue = backend::LoadCatalogue(Device::AssetFolder());
    // Called on the client's thread, where the engine's log is out of bounds.
    settings.logError = [](const std::string& message) { fmt::print(stderr, "{}\n", message); };
    return backend::MakeEmbeddedTransport(std::move(settings));
}

std::unique_ptr<backend::Transport> Embed() {
    try {
        return TryToEmbed();
    } catch (const std::exception& error) {
        // A full or read-only data folder: the game still plays, but offline.
        Log::Warning("The built-in online service can't start ({}), so the game plays offline", error.what());
        return std::make_unique<Unreachable>(error.what());
    }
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

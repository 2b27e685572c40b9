#pragma once

#include <memory>
#include <string>

#include "backend/client/Client.h"
#include "engine/core/Service.h"

namespace driftline {

/// The game's one connection to its online service: `Service<BackendLink>()`. It outlives a logout.
class BackendLink : public EngineService {
public:
    /// Connects on first use. Throws if the embedded service can't open its database.
    backend::Client& Client();
    void OnPhase(FramePhase phase) override;

    /// Set before the first use. Empty for the embedded service, whose database is in the data folder.
    std::string serverUrl;
    /// For a virtual clock: every answer comes exactly one frame after its request.
    bool lockstep = false;
    /// Real seconds spent so far waiting for answers in lockstep, which a game on a real clock never does.
    double LockstepWaitSeconds() const { return client_ ? client_->LockstepWaitSeconds() : 0; }
    /// From a logout until the next manager has started the new game.
    bool loggedOut = false;

private:
    std::unique_ptr<backend::Client> client_;
};

}  // namespace driftline

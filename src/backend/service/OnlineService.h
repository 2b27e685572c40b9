#pragma once

#include <memory>
#include <optional>

#include "backend/protocol/Error.h"
#include "backend/protocol/Transport.h"
#include "backend/service/Settings.h"

namespace driftline::backend {

struct ServiceState;

/// The game's online service: accounts, player data, coins and leaderboards. Safe to call from many threads.
class OnlineService {
public:
    /// Opens the database and enters the house rivals; throws a `std::exception` if it can't.
    explicit OnlineService(Settings settings);
    ~OnlineService();

    /// A request is carried out whole or not at all, and is on disk before it is answered.
    WireAnswer Handle(const WireRequest& request);

    /// Sets a new password with the token from a reset mail. Gives the reason if it can't.
    std::optional<Error> ResetPassword(const std::string& token, const std::string& password);

private:
    std::unique_ptr<ServiceState> state_;
};

/// A service of the game's own, inside its process. Throws as the service's constructor does.
std::unique_ptr<Transport> MakeEmbeddedTransport(Settings settings);

}  // namespace driftline::backend

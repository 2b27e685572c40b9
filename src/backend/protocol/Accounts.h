#pragma once

#include <optional>
#include <string>

namespace driftline::backend {

struct NewPlayer {
    std::string chilliConnectId;
    std::string chilliConnectSecret;
};

/// The answer to every login. The client keeps the token and sends it with later requests.
struct Session {
    std::string chilliConnectId;
    std::string accessToken;
};

/// A detail that the player never gave is empty.
struct PlayerDetails {
    std::string userName;
    std::string displayName;
    std::string email;
};

/// Details to set; an absent or empty one stays as it is.
struct DetailChanges {
    std::optional<std::string> userName;
    std::optional<std::string> displayName;
    std::optional<std::string> email;
    std::optional<std::string> password;
};

/// The answer of a request that has nothing to tell.
struct Done {};

/// With no details the player is anonymous.
struct CreatePlayer : DetailChanges {
    using Response = NewPlayer;
};

struct LogInWithId {
    using Response = Session;
    std::string chilliConnectId;
    std::string chilliConnectSecret;
};

struct LogInWithEmail {
    using Response = Session;
    std::string email;
    std::string password;
};

struct LogInWithUserName {
    using Response = Session;
    std::string userName;
    std::string password;
};

struct LogInWithDeviceId {
    using Response = Session;
    std::string deviceId;
    std::string platform;
    bool createPlayer = false;
};

struct GetPlayerDetails {
    using Response = PlayerDetails;
};

struct SetPlayerDetails : DetailChanges {
    using Response = PlayerDetails;
};

struct RequestPasswordReset {
    using Response = Done;
    std::string email;
};

}  // namespace driftline::backend

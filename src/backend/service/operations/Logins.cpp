/*
 * Turns credentials into sessions and sessions back into players. Each login finds a player by id,
 * e-mail, user name or device and on success ends in OpenSession, which hands out a random token
 * and stores only its hash. Later requests bring that token to Authenticate, which hashes it,
 * looks it up and sets the player the operations work for.
 */
#include "backend/protocol/Text.h"
#include "backend/service/operations/Operations.h"

namespace driftline::backend {
namespace {

constexpr std::int64_t kSessionSeconds = 30 * 24 * 60 * 60;
constexpr int kSessionsPerPlayer = 16;
constexpr char kWrongCredentials[] = "Invalid credentials";

Session OpenSession(Call& call, const Player& player) {
    const std::string token = RandomToken();
    call.store.AddToken(TokenKind::Session, HashToken(token), {player.key, call.now + kSessionSeconds},
                        kSessionsPerPlayer);
    return {player.id, token};
}

/// Every attempt counts as failed until it succeeds, so guesses made in parallel gain nothing.
Session LogInWithPassword(Call& call, PlayerField field, const std::string& name, const std::string& password) {
    const std::optional<Player> player = call.store.FindPlayer(field, name);
    // Uses the player's id when there is one, so tries by e-mail and by user name add up to one
    // count. The prefix keeps them apart from the failures of LogInWithId.
    const std::string subject = HashToken("password " + (player ? player->id : name));
    // Counted outside the database, so the rollback of a refusal doesn't take it back.
    call.service.failedLogins.Attempt(subject, call.now);
    Require(player && !player->passwordHash.empty(), ErrorCode::InvalidCredentials, kWrongCredentials);

    const bool matches =
        call.transaction.Unlocked([&] { return call.service.passwords.Matches(password, player->passwordHash); });
    // The store was released during the check, so the password may have been changed; a match with
    // the old hash must not open a session.
    const bool unchanged = call.store.GetPlayer(player->key).passwordHash == player->passwordHash;
    Require(matches && unchanged, ErrorCode::InvalidCredentials, kWrongCredentials);
    call.service.failedLogins.Forgive(subject);
    return OpenSession(call, *player);
}

}  // namespace

void Authenticate(Call& call, const std::string& accessToken) {
    call.sessionHash = HashToken(accessToken);
    const std::optional<Token> session = call.store.FindToken(TokenKind::Session, call.sessionHash);
    Require(session.has_value(), ErrorCode::InvalidAccessToken, "Not logged in");
    Require(session->expires > call.now, ErrorCode::ExpiredAccessToken, "The session has expired");
    call.player = session->player;
}

Session Perform(Call& call, const LogInWithId& request) {
    const std::optional<Player> player = call.store.FindPlayer(PlayerField::Id, request.chilliConnectId);
    // Tested before the throttle, so the right secret works however many failures were counted.
    if (player && player->secretHash == HashToken(request.chilliConnectSecret)) return OpenSession(call, *player);

    // Ids are public and secrets unguessable: strangers' failures must not lock the owner out.
    call.service.failedLogins.Attempt(HashToken("id " + request.chilliConnectId), call.now);
    throw Error{ErrorCode::InvalidRequest, kWrongCredentials};
}

Session Perform(Call& call, const LogInWithEmail& request) {
    return LogInWithPassword(call, PlayerField::Email, LowerCase(request.email), request.password);
}

Session Perform(Call& call, const LogInWithUserName& request) {
    return LogInWithPassword(call, PlayerField::UserName, request.userName, request.password);
}

Session Perform(Call& call, const LogInWithDeviceId& request) {
    Require(!request.deviceId.empty(), ErrorCode::InvalidRequest, "The device id is empty");
    // The platform is part of the hash, so equal device ids on two platforms are two players.
    const std::string deviceHash = HashToken(request.platform + " " + request.deviceId);
    std::optional<Player> player = call.store.FindPlayer(PlayerField::DeviceHash, deviceHash);
    if (!player) {
        Require(request.createPlayer, ErrorCode::PlayerNotFound, "No player has this device");
        // Lookup and creation share one transaction, so two first logins from a device can't both
        // create a player.
        player = call.store.AddPlayer(RandomToken());
        player->deviceHash = deviceHash;
        call.store.UpdatePlayer(*player);
    }
    return OpenSession(call, *player);
}

}  // namespace driftline::backend

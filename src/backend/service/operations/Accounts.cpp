/*
 * Creates players, reads and changes their details, and resets forgotten passwords by mail.
 * Passwords are hashed first, with the store released, and only then is the player's row read or
 * added, changed in memory and written back by UpdatePlayer. Player secrets and reset tokens go
 * out in plain form, while the store gets their hashes. A reset takes two requests:
 * RequestPasswordReset stores a token and mails its link, and CompletePasswordReset trades that
 * token for a new password.
 */
#include <algorithm>

#include "backend/protocol/Text.h"
#include "backend/service/operations/Operations.h"

namespace driftline::backend {
namespace {

constexpr std::size_t kMaxNameBytes = 254;
constexpr std::size_t kMinPasswordBytes = 6;
constexpr std::size_t kMaxPasswordBytes = 1024;
constexpr std::int64_t kResetLinkSeconds = 60 * 60;

bool IsGiven(const std::optional<std::string>& detail) {
    return detail && !detail->empty();
}

std::string CheckedName(const std::string& name) {
    // The unsigned parameter matters: as signed char, the bytes of UTF-8 letters, such as 0xC3,
    // would be negative, fall below the space and be refused.
    const bool printable = std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == 0x7F; });
    Require(printable && name.size() <= kMaxNameBytes, ErrorCode::InvalidRequest, "A name is too long or unprintable");
    return name;
}

/// Strict enough that the address can stand in a mail's header and envelope.
std::string CheckedEmail(const std::string& email) {
    // Exactly one '@' means that the string isn't empty, so front and back may be read after that
    // test. "a@b" passes, "a@" and "@b" don't.
    const bool wellFormed = std::ranges::count(email, '@') == 1 && email.front() != '@' && email.back() != '@' &&
                            email.find_first_of(" <>,;:\"\\()") == std::string::npos;
    Require(wellFormed, ErrorCode::InvalidRequest, "The e-mail address is malformed");
    // Stored in lower case because logins and reset requests look addresses up that way.
    return LowerCase(CheckedName(email));
}

/// Lets go of the store meanwhile, so call it before reading or writing.
std::string HashPassword(Call& call, const std::string& password) {
    Require(password.size() >= kMinPasswordBytes, ErrorCode::InvalidRequest,
            "The password needs at least 6 characters");
    Require(password.size() <= kMaxPasswordBytes, ErrorCode::InvalidRequest, "The password is too long");
    return call.transaction.Unlocked([&] { return call.service.passwords.Hash(password); });
}

// The player's own value counts as free, so sending an unchanged address or name again isn't
// refused.
bool IsFree(Call& call, const Player& player, PlayerField field, const std::string& value) {
    const std::optional<Player> holder = call.store.FindPlayer(field, value);
    return !holder || holder->key == player.key;
}

// Fields that are absent or empty keep their old value. The closing UpdatePlayer also saves what
// the caller has set on the player before, such as the password hash, so callers don't write the
// row themselves.
void ChangeDetails(Call& call, Player& player, const DetailChanges& changes) {
    PlayerDetails& details = player.details;
    if (IsGiven(changes.email)) details.email = CheckedEmail(*changes.email);
    if (IsGiven(changes.userName)) details.userName = CheckedName(*changes.userName);
    if (IsGiven(changes.displayName)) details.displayName = CheckedName(*changes.displayName);
    Require(IsFree(call, player, PlayerField::Email, details.email), ErrorCode::EmailTaken,
            "The e-mail address is taken");
    Require(IsFree(call, player, PlayerField::UserName, details.userName), ErrorCode::UserNameTaken,
            "The user name is taken");
    call.store.UpdatePlayer(player);
}

Mail ResetMail(const std::string& email, const std::string& link) {
    return {email, "Reset your Kelvane Driftline password",
            "Open this link to choose a new password:\r\n\r\n" + link +
                "\r\n\r\nIt works once, within an hour. If you didn't ask for it, just ignore this mail.\r\n"};
}

// Catches the mailer's exception because one that escaped from Unlocked would skip taking the
// store again.
bool TrySend(const Settings& settings, const Mail& mail) {
    try {
        settings.mailer(mail);
        return true;
    } catch (const std::exception& failure) {
        settings.logError(std::string("Can't send mail: ") + failure.what());
        return false;
    }
}

PlayerKey OwnerOfResetToken(Call& call, const std::string& token) {
    const std::optional<Token> found = call.store.FindToken(TokenKind::PasswordReset, HashToken(token));
    // A token made at 1000 expires at 4600: it works at 4599 and is refused at 4600.
    Require(found && found->expires > call.now, ErrorCode::InvalidAccessToken,
            "This link has expired or has been used");
    return found->player;
}

}  // namespace

NewPlayer Perform(Call& call, const CreatePlayer& request) {
    const std::string passwordHash = IsGiven(request.password) ? HashPassword(call, *request.password) : "";
    const std::string secret = RandomToken();
    Player player = call.store.AddPlayer(RandomToken());
    player.secretHash = HashToken(secret);
    player.passwordHash = passwordHash;
    ChangeDetails(call, player, request);
    return {player.id, secret};
}

PlayerDetails Perform(Call& call, const GetPlayerDetails&) {
    return call.store.GetPlayer(call.player).details;
}

PlayerDetails Perform(Call& call, const SetPlayerDetails& request) {
    const std::string passwordHash = IsGiven(request.password) ? HashPassword(call, *request.password) : "";
    // Read after the hashing, since another request may have changed the row meanwhile and
    // UpdatePlayer would write the old data back.
    Player player = call.store.GetPlayer(call.player);
    if (!passwordHash.empty()) {
        player.passwordHash = passwordHash;
        call.store.RevokeTokens(player.key, call.sessionHash);
    }
    ChangeDetails(call, player, request);
    return player.details;
}

Done Perform(Call& call, const RequestPasswordReset& request) {
    const Settings& settings = call.service.settings;
    Require(settings.mailer != nullptr, ErrorCode::TemporaryServiceError, "This service can't send mail");
    const std::optional<Player> player = call.store.FindPlayer(PlayerField::Email, LowerCase(request.email));
    Require(player.has_value(), ErrorCode::PlayerNotFound, "No player has this e-mail address");
    call.service.resetMails.Attempt(player->id, call.now);

    const std::string token = RandomToken();
    call.store.AddToken(TokenKind::PasswordReset, HashToken(token), {player->key, call.now + kResetLinkSeconds}, 1);
    const Mail mail = ResetMail(player->details.email, settings.publicUrl + kResetPath + "?token=" + token);
    // Unlocked commits first, so the link already works when the mail arrives, and the refusal
    // below no longer removes the token.
    const bool sent = call.transaction.Unlocked([&] { return TrySend(settings, mail); });
    Require(sent, ErrorCode::TemporaryServiceError, "The mail could not be sent");
    return {};
}

void CompletePasswordReset(Call& call, const std::string& token, const std::string& password) {
    // Asked twice: a stranger must not cost a hash, and the link may be used up while one is made.
    OwnerOfResetToken(call, token);
    const std::string passwordHash = HashPassword(call, password);
    Player player = call.store.GetPlayer(OwnerOfResetToken(call, token));

    // Whoever else had a way into the account loses it.
    player.passwordHash = passwordHash;
    player.secretHash.clear();
    player.deviceHash.clear();
    call.store.UpdatePlayer(player);
    // This also spends the reset token: of two requests racing with one link, the second fails the
    // repeated check above.
    call.store.RevokeTokens(player.key, "");
}

}  // namespace driftline::backend

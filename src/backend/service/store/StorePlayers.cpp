/*
 * Creates, finds and updates players and keeps tokens under their hashes. A look-up first turns a
 * field's value into the player's key and then goes through GetPlayer, so one column list serves
 * all reads of a player. Text that a player lacks is NULL in the table and empty in the struct.
 */
#include "backend/service/store/Sql.h"
#include "backend/service/store/Store.h"

namespace driftline::backend {
namespace {

// Reads columns by position, so its order must match the SELECT list in GetPlayer.
Player ReadPlayer(Sql::Row& row) {
    const auto text = [&](int column) { return row.getColumn(column).getString(); };
    return {row.getColumn(0).getInt64(), text(1), {text(2), text(3), text(4)}, text(5), text(6), text(7)};
}

Token ReadToken(Sql::Row& row) {
    return {row.getColumn(0).getInt64(), row.getColumn(1).getInt64()};
}

// A column name cannot be a bound parameter, so each field has a statement of its own.
const char* QueryBy(PlayerField field) {
    switch (field) {
        case PlayerField::UserName: return "SELECT key FROM players WHERE user_name = ?";
        case PlayerField::Email: return "SELECT key FROM players WHERE email = ?";
        case PlayerField::DeviceHash: return "SELECT key FROM players WHERE device_hash = ?";
        case PlayerField::Id: break;
    }
    return "SELECT key FROM players WHERE id = ?";
}

}  // namespace

Player Store::AddPlayer(const std::string& id) {
    return GetPlayer(*sql_->Value<PlayerKey>("INSERT INTO players (id) VALUES (?) RETURNING key", id));
}

Player Store::GetPlayer(PlayerKey key) {
    constexpr const char* kQuery =
        "SELECT key, id, user_name, display_name, email, secret_hash, password_hash, device_hash "
        "FROM players WHERE key = ?";
    // at() throws for a key without a row.
    return sql_->All(kQuery, ReadPlayer, key).at(0);
}

std::optional<Player> Store::FindPlayer(PlayerField field, const std::string& value) {
    const std::optional<PlayerKey> key = sql_->Value<PlayerKey>(QueryBy(field), value);
    return key ? std::optional(GetPlayer(*key)) : std::nullopt;
}

// Empty strings become NULL, which no `=` matches, so FindPlayer cannot find a player by a field
// left empty. The id is not written.
void Store::UpdatePlayer(const Player& player) {
    sql_->Run(
        "UPDATE players SET user_name = NULLIF(?, ''), display_name = NULLIF(?, ''), email = NULLIF(?, ''), "
        "secret_hash = NULLIF(?, ''), password_hash = NULLIF(?, ''), device_hash = NULLIF(?, '') WHERE key = ?",
        player.details.userName, player.details.displayName, player.details.email, player.secretHash,
        player.passwordHash, player.deviceHash, player.key);
}

void Store::AddToken(TokenKind kind, const std::string& hash, const Token& token, int keep) {
    sql_->Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", hash, static_cast<int>(kind), token.player, token.expires);
    // The new token is in before the count, so it is among those kept. OFFSET passes over the
    // newest `keep` rows and LIMIT -1 takes all the rest: with 4 tokens of a kind and `keep` 3,
    // the oldest goes.
    sql_->Run(
        "DELETE FROM tokens WHERE rowid IN "
        "(SELECT rowid FROM tokens WHERE player = ? AND kind = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        token.player, static_cast<int>(kind), keep);
}

// The expiry is returned, not compared with the clock.
std::optional<Token> Store::FindToken(TokenKind kind, const std::string& hash) {
    const std::vector<Token> found = sql_->All("SELECT player, expires FROM tokens WHERE hash = ? AND kind = ?",
                                               ReadToken, hash, static_cast<int>(kind));
    return found.empty() ? std::nullopt : std::optional(found.front());
}

void Store::RevokeTokens(PlayerKey player, const std::string& exceptHash) {
    sql_->Run("DELETE FROM tokens WHERE player = ? AND hash != ?", player, exceptHash);
}

}  // namespace driftline::backend

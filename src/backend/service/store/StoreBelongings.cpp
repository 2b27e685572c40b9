/*
 * Stores a player's keyed data, coins and items, with one SQL statement for each call and no state
 * beyond the shared `sql_`. A missing data row reads as nullopt, whereas a missing player makes
 * GetCoins throw.
 */
#include "backend/service/store/Sql.h"
#include "backend/service/store/Store.h"

namespace driftline::backend {

// An empty attachment is stored as NULL, which FindAttachment leaves out. A put that replaces a
// row without giving an attachment thus drops the earlier one.
void Store::PutData(PlayerKey player, const std::string& key, const std::string& value, const std::string& attachment) {
    sql_->Run("REPLACE INTO player_data VALUES (?, ?, ?, NULLIF(?, ''))", player, key, value, attachment);
}

std::optional<std::string> Store::FindDataValue(PlayerKey player, const std::string& key) {
    return sql_->Value<std::string>("SELECT value FROM player_data WHERE player = ? AND key = ?", player, key);
}

std::optional<std::string> Store::FindAttachment(PlayerKey player, const std::string& key) {
    return sql_->Value<std::string>(
        "SELECT attachment FROM player_data WHERE player = ? AND key = ? AND attachment IS NOT NULL", player, key);
}

// An aggregate without GROUP BY yields one row even when nothing matches, so the dereference
// holds.
int Store::CountData(PlayerKey player) {
    return *sql_->Value<int>("SELECT count(*) FROM player_data WHERE player = ?", player);
}

int Store::GetCoins(PlayerKey player) {
    return sql_->Value<int>("SELECT coins FROM players WHERE key = ?", player).value();
}

void Store::SetCoins(PlayerKey player, int coins) {
    sql_->Run("UPDATE players SET coins = ? WHERE key = ?", coins, player);
}

std::vector<std::string> Store::GetItems(PlayerKey player) {
    return sql_->All("SELECT key FROM items WHERE player = ?", Sql::FirstColumn<std::string>, player);
}

void Store::AddItem(PlayerKey player, const std::string& key) {
    sql_->Run("INSERT OR IGNORE INTO items VALUES (?, ?)", player, key);
}

}  // namespace driftline::backend

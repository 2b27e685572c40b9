/*
 * Keeps a player's best score on a board and ranks it by the pair of score and player key, so that
 * equal scores still have a fixed order, the higher key ahead. A rank is one more than the number
 * of entries ahead, counted with the help of `score_bands`, which holds totals for bands of 256
 * points.
 */
#include "backend/service/store/Sql.h"
#include "backend/service/store/Store.h"

namespace driftline::backend {
namespace {

RankedScore ReadScore(Sql::Row& row) {
    RankedScore entry;
    entry.chilliConnectId = row.getColumn(0).getString();
    if (!row.isColumnNull(1)) entry.displayName = row.getColumn(1).getString();
    entry.score = row.getColumn(2).getInt();
    return entry;
}

}  // namespace

void Store::KeepBestScore(const std::string& board, PlayerKey player, int score) {
    // Not an update: the bands' triggers follow deletions and insertions.
    sql_->Run("DELETE FROM scores WHERE player = ? AND board = ? AND score < ?", player, board, score);
    // With 500 stored, a score of 400 deletes nothing and conflicts here, so 500 stays; a score of
    // 600 has removed the 500 and goes in.
    sql_->Run("INSERT INTO scores VALUES (?, ?, ?) ON CONFLICT DO NOTHING", player, board, score);
}

void Store::DeleteScores(PlayerKey player) {
    sql_->Run("DELETE FROM scores WHERE player = ?", player);
}

std::vector<std::string> Store::GetBoardsOf(PlayerKey player) {
    return sql_->All("SELECT board FROM scores WHERE player = ?", Sql::FirstColumn<std::string>, player);
}

Standing Store::GetStanding(const std::string& board, PlayerKey player) {
    const auto score = sql_->Value<int>("SELECT score FROM scores WHERE player = ? AND board = ?", player, board);
    return score ? Standing{CountAhead(board, *score, player) + 1, *score} : Standing{};
}

// Sums the whole bands above and counts rows just within the score's own band. For 600 the band is
// 600 >> 8 = 2, so bands from 3 up are summed, and rows ahead of it up to 600 | 255 = 767 are
// counted singly.
int Store::CountAhead(const std::string& board, int score, PlayerKey player) {
    return *sql_->Value<int>(
        "SELECT (SELECT ifnull(sum(entries), 0) FROM score_bands WHERE board = ?1 AND band > ?2 >> 8) + "
        "(SELECT count(*) FROM scores WHERE board = ?1 AND (score, player) > (?2, ?3) AND score <= ?2 | 255)",
        board, score, player);
}

// Nearest first, so the limit cuts off the far end.
std::vector<RankedScore> Store::GetScoresAhead(const std::string& board, int score, PlayerKey player, int limit) {
    return sql_->All(
        "SELECT id, display_name, score FROM scores JOIN players ON key = player "
        "WHERE board = ? AND (score, player) > (?, ?) ORDER BY score, player LIMIT ?",
        ReadScore, board, score, player, limit);
}

// Also runs outward from the given score, hence the descending order.
std::vector<RankedScore> Store::GetScoresBehind(const std::string& board, int score, PlayerKey player, int limit) {
    return sql_->All(
        "SELECT id, display_name, score FROM scores JOIN players ON key = player "
        "WHERE board = ? AND (score, player) < (?, ?) ORDER BY score DESC, player DESC LIMIT ?",
        ReadScore, board, score, player, limit);
}

}  // namespace driftline::backend

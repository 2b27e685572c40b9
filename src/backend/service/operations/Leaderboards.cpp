/*
 * Records scores and answers with ranks: the player's own, those around it, or a table of the
 * catalogue's boards by spot. Boards must be in the catalogue, and a rank of 0 stands for no
 * score.
 */
#include <algorithm>

#include "backend/protocol/Wire.h"
#include "backend/service/operations/Operations.h"

namespace driftline::backend {
namespace {

constexpr int kScoresOnEachSide = 10;

void RequireBoard(const Call& call, const std::string& key) {
    Require(call.catalogue.HasBoard(key), ErrorCode::InvalidRequest, "There is no such leaderboard");
}

/// Appends entries that stand one after another, from `rank` on in steps of `step`.
void AppendRanked(std::vector<RankedScore> entries, int rank, int step, std::vector<RankedScore>& scores) {
    for (RankedScore& entry : entries) {
        entry.globalRank = rank;
        rank += step;
        scores.push_back(std::move(entry));
    }
}

}  // namespace

Done Perform(Call& call, const AddScore& request) {
    RequireBoard(call, request.key);
    Require(request.score >= 0, ErrorCode::InvalidRequest, "The score is negative");
    call.store.KeepBestScore(request.key, call.player, request.score);
    return {};
}

Standing Perform(Call& call, const GetPlayerScore& request) {
    RequireBoard(call, request.key);
    const Standing standing = call.store.GetStanding(request.key, call.player);
    Require(standing.rank > 0, ErrorCode::NoScore, "The player has no score on this leaderboard");
    return standing;
}

NearbyScores Perform(Call& call, const GetScoresAroundPlayer& request) {
    RequireBoard(call, request.key);
    const std::string& board = request.key;
    const auto [rank, score] = call.store.GetStanding(board, call.player);
    // Without a score the player has no rank, so the entries that would stand ahead are counted
    // instead.
    const int ahead = rank > 0 ? rank - 1 : call.store.CountAhead(board, score, call.player);

    NearbyScores nearby{rank, {}};
    // These come nearest first, so with rank 5 they get 4, 3, 2 and 1, and the next call numbers
    // its entries 5, 6 and on. The whole list is therefore not sorted by rank.
    AppendRanked(call.store.GetScoresAhead(board, score, call.player, kScoresOnEachSide), ahead, -1, nearby.scores);
    // Behind the next key up, so that the list starts with the player's own entry.
    AppendRanked(call.store.GetScoresBehind(board, score, call.player + 1, kScoresOnEachSide + 1), ahead + 1, 1,
                 nearby.scores);
    return nearby;
}

ScriptOutput Perform(Call& call, const RunScript& request) {
    Require(request.key == kRanksScript, ErrorCode::InvalidRequest, "There is no such script");
    // Fetched once, so that only boards with a score cost a standing query.
    const std::vector<std::string> played = call.store.GetBoardsOf(call.player);
    RankTable table;
    for (const auto& [spot, boards] : call.catalogue.spotBoards) {
        for (const std::string& board : boards) {
            const bool hasScore = std::ranges::count(played, board) > 0;
            // Unplayed boards get an empty entry to hold their place: with only the second of
            // three played, its standing still comes second.
            table[spot].push_back(hasScore ? call.store.GetStanding(board, call.player) : Standing{});
        }
    }
    // The table is a local copy, so it can be encoded without the store.
    return {call.transaction.Unlocked([&] { return EncodeRankTable(table); })};
}

}  // namespace driftline::backend

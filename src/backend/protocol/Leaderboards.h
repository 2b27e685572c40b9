#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/protocol/Accounts.h"

namespace driftline::backend {

inline constexpr char kRanksScript[] = "GETALLLEADERBOARDRANKS";

/// A player's place on one leaderboard; both are -1 without a score.
struct Standing {
    int rank = -1;
    int score = -1;
};

/// What the ranks script puts out: per spot, a standing for each stage.
using RankTable = std::map<std::string, std::vector<Standing>>;

struct RankedScore {
    std::string chilliConnectId;
    std::optional<std::string> displayName;
    int globalRank = 0;
    int score = 0;
};

struct NearbyScores {
    int rank = -1;
    /// Those ahead of the player, nearest first; the player; those behind, nearest first.
    /// So the first other entry is the next one to beat. A player with no score stands behind everybody.
    std::vector<RankedScore> scores;
};

struct ScriptOutput {
    std::string output;  ///< JSON.
};

/// A board keeps each player's best.
struct AddScore {
    using Response = Done;
    std::string key;
    int score = 0;
};

struct GetPlayerScore {
    using Response = Standing;
    std::string key;
};

struct GetScoresAroundPlayer {
    using Response = NearbyScores;
    std::string key;
};

struct RunScript {
    using Response = ScriptOutput;
    std::string key;
};

}  // namespace driftline::backend

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/protocol/Leaderboards.h"

namespace driftline::backend {

class Sql;

/// A player's row. Unlike the player's id it never leaves the service.
using PlayerKey = std::int64_t;

/// What a player doesn't have is empty.
struct Player {
    PlayerKey key = 0;
    std::string id;
    PlayerDetails details;
    std::string secretHash;
    std::string passwordHash;
    std::string deviceHash;
};

enum class PlayerField { Id, UserName, Email, DeviceHash };
enum class TokenKind { Session, PasswordReset };

struct Token {
    PlayerKey player = 0;
    std::int64_t expires = 0;  ///< Unix seconds.
};

/// The database, and all the SQL there is. Use it only while holding a `Transaction`.
class Store {
public:
    /// Sole use of the store. What is not committed is undone.
    class Transaction {
    public:
        explicit Transaction(Store& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;

        void Commit();

        /// Commits, and lets other requests go on during slow work. What was read before may have changed after.
        template <class Work>
        auto Unlocked(Work work) {
            Commit();
            auto result = work();
            Begin();
            return result;
        }

    private:
        void Begin();

        Sql& sql_;
        std::unique_lock<std::mutex> lock_;
    };

    explicit Store(const std::filesystem::path& file);
    ~Store();

    // Players.
    Player AddPlayer(const std::string& id);
    Player GetPlayer(PlayerKey key);
    std::optional<Player> FindPlayer(PlayerField field, const std::string& value);
    void UpdatePlayer(const Player& player);

    /// Keeps only the player's newest `keep` tokens of that kind.
    void AddToken(TokenKind kind, const std::string& hash, const Token& token, int keep);
    std::optional<Token> FindToken(TokenKind kind, const std::string& hash);
    void RevokeTokens(PlayerKey player, const std::string& exceptHash);

    // Player data. An empty attachment is none.
    void PutData(PlayerKey player, const std::string& key, const std::string& value, const std::string& attachment);
    std::optional<std::string> FindDataValue(PlayerKey player, const std::string& key);
    std::optional<std::string> FindAttachment(PlayerKey player, const std::string& key);
    int CountData(PlayerKey player);

    // Economy.
    int GetCoins(PlayerKey player);
    void SetCoins(PlayerKey player, int coins);
    std::vector<std::string> GetItems(PlayerKey player);
    void AddItem(PlayerKey player, const std::string& key);

    // Leaderboards. Of equal scores the newer player's ranks higher.
    void KeepBestScore(const std::string& board, PlayerKey player, int score);
    void DeleteScores(PlayerKey player);
    std::vector<std::string> GetBoardsOf(PlayerKey player);
    Standing GetStanding(const std::string& board, PlayerKey player);
    /// How many entries rank higher than that score of that player would.
    int CountAhead(const std::string& board, int score, PlayerKey player);
    /// Nearest first; their ranks are left for the caller to fill in.
    std::vector<RankedScore> GetScoresAhead(const std::string& board, int score, PlayerKey player, int limit);
    std::vector<RankedScore> GetScoresBehind(const std::string& board, int score, PlayerKey player, int limit);

private:
    /// Copies the write-ahead log into the database now and then, on a connection of its own, so that no request
    /// waits while it does.
    static void CheckpointNowAndThen(Sql& sql, std::stop_token stop);

    std::unique_ptr<Sql> sql_;
    std::mutex mutex_;
    std::jthread checkpointer_;  // Last, so that it stops first.
};

}  // namespace driftline::backend

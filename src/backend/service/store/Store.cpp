#include "backend/service/store/Store.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>

#include "backend/service/store/Sql.h"

namespace driftline::backend {
namespace {

constexpr int kSchemaVersion = 1;

// With a write-ahead log, NORMAL loses nothing when the process is killed, and never corrupts. The log is copied
// into the database by a thread of the store's own, not by whichever request happens to fill it.
constexpr char kConnectionSettings[] =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON; PRAGMA wal_autocheckpoint = 0";
constexpr auto kCheckpointInterval = std::chrono::seconds(1);

constexpr char kSchema[] = R"(
    CREATE TABLE players (
        key           INTEGER PRIMARY KEY,
        id            TEXT NOT NULL UNIQUE,
        user_name     TEXT UNIQUE COLLATE NOCASE,
        display_name  TEXT,
        email         TEXT UNIQUE,
        secret_hash   TEXT,
        password_hash TEXT,
        device_hash   TEXT UNIQUE,
        coins         INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0));

    CREATE TABLE tokens (
        hash    TEXT NOT NULL UNIQUE,
        kind    INTEGER NOT NULL,
        player  INTEGER NOT NULL REFERENCES players,
        expires INTEGER NOT NULL);
    CREATE INDEX tokens_by_player ON tokens (player, kind);

    CREATE TABLE player_data (
        player     INTEGER NOT NULL REFERENCES players,
        key        TEXT NOT NULL,
        value      TEXT NOT NULL,
        attachment TEXT,
        PRIMARY KEY (player, key));

    CREATE TABLE items (
        player INTEGER NOT NULL REFERENCES players,
        key    TEXT NOT NULL,
        PRIMARY KEY (player, key)) WITHOUT ROWID;

    CREATE TABLE scores (
        player INTEGER NOT NULL REFERENCES players,
        board  TEXT NOT NULL,
        score  INTEGER NOT NULL,
        PRIMARY KEY (player, board)) WITHOUT ROWID;
    CREATE INDEX scores_by_rank ON scores (board, score, player);

    -- How many scores lie in each band of 256 points, so that a rank needs no walk over a whole board.
    CREATE TABLE score_bands (
        board   TEXT NOT NULL,
        band    INTEGER NOT NULL,
        entries INTEGER NOT NULL,
        PRIMARY KEY (board, band)) WITHOUT ROWID;
    CREATE TRIGGER score_added AFTER INSERT ON scores BEGIN
        INSERT INTO score_bands VALUES (new.board, new.score >> 8, 1) ON CONFLICT DO UPDATE SET entries = entries + 1;
    END;
    CREATE TRIGGER score_deleted AFTER DELETE ON scores BEGIN
        UPDATE score_bands SET entries = entries - 1 WHERE board = old.board AND band = old.score >> 8;
    END;
)";

/// SQLite would let everybody read the file; its journals copy these permissions.
void CreatePrivately(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (const int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600); descriptor >= 0)
        close(descriptor);
}

}  // namespace

Store::Store(const std::filesystem::path& file) {
    CreatePrivately(file);
    sql_ = std::make_unique<Sql>(file);
    sql_->database.exec(kConnectionSettings);

    Transaction transaction(*this);
    const int version = *sql_->Value<int>("PRAGMA user_version");
    if (version > kSchemaVersion) throw std::runtime_error("the database was made by a newer version");
    if (version == 0) sql_->database.exec(kSchema + ("PRAGMA user_version = " + std::to_string(kSchemaVersion)));
    transaction.Commit();
    // Opened here, where a failure can be reported, so that the thread has nothing left that can fail.
    checkpointer_ =
        std::jthread([sql = std::make_unique<Sql>(file)](std::stop_token stop) { CheckpointNowAndThen(*sql, stop); });
}

void Store::CheckpointNowAndThen(Sql& sql, std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any clock;
    std::unique_lock lock(mutex);
    while (!clock.wait_for(lock, stop, kCheckpointInterval, [&] { return stop.stop_requested(); })) {
        // Passive: it takes what it can without holding up readers or writers, and leaves the rest for next time.
        sql.database.tryExec("PRAGMA wal_checkpoint(PASSIVE)");
    }
}

Store::~Store() = default;

Store::Transaction::Transaction(Store& store) : sql_(*store.sql_), lock_(store.mutex_, std::defer_lock) {
    Begin();
}

Store::Transaction::~Transaction() {
    if (lock_) sql_.database.tryExec("ROLLBACK");
}

void Store::Transaction::Begin() {
    lock_.lock();
    sql_.Run("BEGIN IMMEDIATE");
}

void Store::Transaction::Commit() {
    sql_.Run("COMMIT");
    lock_.unlock();
}

}  // namespace driftline::backend

/*
 * Uploads runs with their replays, looks for an opponent near the player's rank, downloads that
 * opponent's replay and refreshes the rank table. Scores, replays and matches for a stage share
 * one board key. A run is normally compared with the stored score before it is sent, and a stored
 * score triggers a fresh rank table. FindMatch and DownloadReplay work as a pair: a player whose
 * replay can't be used goes on the blacklist that the next search skips.
 */
#include "backend/protocol/Base64.h"
#include "backend/protocol/Wire.h"
#include "engine/core/Log.h"
#include "run/ghost/RecordingData.h"
#include "run/hub/GameManager.h"
#include "run/spots/LevelInfo.h"
#include "services/network/NetworkManager_ChilliConnect.h"

namespace driftline {
namespace {

std::string LeaderboardKey(SurfSpot spot, int stageNumber) {
    // Stage 3 of a spot gives the spot's name followed by "_3". The name is part of the key, so a
    // different name or format leads to a different board and away from the scores and replays
    // stored under the old one.
    return fmt::format("{}_{}", EnumName(spot), stageNumber);
}

}  // namespace

void NetworkManager_ChilliConnect::ConfirmAndRecordScore(SurfSpot spot, int stageNumber, int totalScore,
                                                         std::span<const uint8_t> bundle) {
    // The bundle is only a view of the caller's memory, and the score answer may come after that
    // memory is gone. Encoding it here gives the closure its own copy.
    const auto upload = [=, this, replay = backend::ToBase64(bundle)] {
        UploadRun(spot, stageNumber, totalScore, replay);
    };
    // Skips the comparison, so a run that is no better than the stored score is sent too.
    if (forceReplayUpload) return upload();
    const auto onScore = [=, this](const backend::Standing& stored) {
        // Only a strictly better run is sent. For a run of 5000, a stored 4800 leads to the
        // upload, while a stored 5000 or 5200 is reported as a desync.
        if (stored.score < totalScore) return upload();
        NetworkError(NetworkContext::Upload, NetworkState::UploadError_ScoreDesync, "Score was desynched");
    };
    chilliSDK_->Send(backend::GetPlayerScore{LeaderboardKey(spot, stageNumber)}, onScore,
                     [=, this](const Error& error) {
                         // No stored score means that this is the first one on the board, so there
                         // is nothing to beat.
                         if (error.code == ErrorCode::NoScore) return upload();
                         NetworkError(NetworkContext::Upload, NetworkState::UploadError_Unknown, error.description);
                     });
}

void NetworkManager_ChilliConnect::UploadRun(SurfSpot spot, int stageNumber, int totalScore,
                                             const std::string& replay) {
    const std::string board = LeaderboardKey(spot, stageNumber);
    const backend::DataValue value{
        {"score", static_cast<double>(totalScore)}, {"surfspot", EnumName(spot)}, {"stage", int64_t{stageNumber}}};
    const auto onError = [this](const Error& error) {
        NetworkError(NetworkContext::Upload, NetworkState::UploadError_Unknown, error.description);
    };
    // Replay and score are separate requests and neither waits for the other's answer, so one can
    // be stored while the other fails. DownloadReplay builds the same prefixed key to find the
    // replay.
    chilliSDK_->Send(
        backend::SetPlayerData{backend::kReplayKeyPrefix + board, value, replay},
        [](const backend::Done&) { Log::Info("Replay data sent!"); }, onError);
    // The ranks may have been fetched while the score was on its way, by the stage list that follows a stage.
    const auto onStored = [this](const backend::Done&) {
        Log::Info("Score sent!");
        UpdateAllLeaderboardRanks();
    };
    chilliSDK_->Send(backend::AddScore{board, totalScore}, onStored, onError);
}

// Takes the first usable entry in the order the service gives. If the list holds the player, a
// blacklisted player and a third with a display name, the third is the match. Each path answers
// the callback once, with false when nobody fits.
void NetworkManager_ChilliConnect::FindMatch(MatchCallback matchFound) {
    const auto onScores = [=, this](const backend::NearbyScores& nearby) {
        // An empty list brings no usable rank, so the previous one stays.
        if (!nearby.scores.empty()) Hub().currentPlayerRank = nearby.rank;
        for (const backend::RankedScore& entry : nearby.scores) {
            if (entry.chilliConnectId == chilliID_ || blacklist_.contains(entry.chilliConnectId) || !entry.displayName)
                continue;
            Hub().opponentPlayerRank = entry.globalRank;
            return matchFound(true, entry.chilliConnectId, *entry.displayName, static_cast<float>(entry.score));
        }
        matchFound(false, "", "", 0);
    };
    const std::string board = LeaderboardKey(Hub().surfSpot, Hub().GetCurrentLevelInfo().number);
    chilliSDK_->Send(backend::GetScoresAroundPlayer{board}, onScores, [=, this](const Error& error) {
        NetworkError(NetworkContext::Matchmaking, NetworkState::MatchmakingError_Unknown, error.description);
        matchFound(false, "", "", 0);
    });
}

void NetworkManager_ChilliConnect::DownloadReplay(const std::string& playerId, ReplayCallback replayDownloaded) {
    const auto fail = [=, this](NetworkState state, const std::string& description) {
        // Any failure counts, a lost connection included. The entry is made before the callback,
        // so a caller that searches again at once gets someone else.
        blacklist_.insert(playerId);
        NetworkError(NetworkContext::Matchmaking, state, description);
        replayDownloaded(false, {});
    };
    const auto onReplay = [=](const backend::Attachment& replay) {
        const auto bundle = backend::FromBase64(replay.attachment);
        auto recordings = bundle ? GetRecordings(*bundle) : std::nullopt;
        // The first recording's version stands for the whole bundle: one below the written version
        // is refused, an equal or higher one passes. Text that can't be decoded ends up here as
        // well.
        if (!recordings || recordings->front()->version < RecordingData::kWrittenVersion) {
            return fail(NetworkState::MatchmakingError_BadData, "");
        }
        replayDownloaded(true, std::move(*recordings));
    };
    // Built from the hub's current spot and stage, as in FindMatch. Both must stay the same
    // between the two calls, or the replay is sought on another board.
    const std::string key =
        backend::kReplayKeyPrefix + LeaderboardKey(Hub().surfSpot, Hub().GetCurrentLevelInfo().number);
    chilliSDK_->Send(backend::GetAttachmentForId{playerId, key}, onReplay, [fail](const Error& error) {
        NetworkState state = NetworkState::MatchmakingError_Unknown;
        if (error.code == ErrorCode::AttachmentNotFound) state = NetworkState::MatchmakingError_NoData;
        if (error.code == ErrorCode::PlayerNotFound) state = NetworkState::MatchmakingError_PlayerNotFound;
        fail(state, error.description);
    });
}

void NetworkManager_ChilliConnect::UpdateAllLeaderboardRanks() {
    chilliSDK_->Send(
        backend::RunScript{backend::kRanksScript},
        [this](const backend::ScriptOutput& script) {
            const auto table = backend::DecodeRankTable(script.output);
            // If the table can't be decoded, or the request fails, the ranks fetched earlier stay
            // in place.
            if (table) leaderboardRanks = AllLeaderboardRanks::FromTable(*table);
        },
        [](const Error&) {
            Log::Info("Error retrieving all leaderboards - request: POST | key: {}", backend::kRanksScript);
        });
}

}  // namespace driftline

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "backend/protocol/Accounts.h"

namespace driftline::backend {

/// The two kinds of player data that other players may read: the look, and a replay per leaderboard.
inline constexpr char kLookKey[] = "VisualDNA";
inline constexpr char kReplayKeyPrefix[] = "Replay";

/// The value of a player data record: a flat JSON object.
using DataField = std::variant<std::string, std::int64_t, double>;
using DataValue = std::map<std::string, DataField>;

struct PlayerData {
    std::string chilliConnectId;
    std::string key;
    DataValue value;
};

/// Holds only the records that exist.
struct PlayerDataList {
    std::vector<PlayerData> values;
};

struct Attachment {
    std::string attachment;  ///< Base64.
};

/// Replaces the whole record, attachment included.
struct SetPlayerData {
    using Response = Done;
    std::string key;
    DataValue value;
    std::optional<std::string> attachment;
};

struct GetPlayerData {
    using Response = PlayerDataList;
    std::vector<std::string> keys;
};

struct GetPlayerDataForIds {
    using Response = PlayerDataList;
    std::string key;
    std::vector<std::string> chilliConnectIds;
};

struct GetAttachment {
    using Response = Attachment;
    std::string key;
};

struct GetAttachmentForId {
    using Response = Attachment;
    std::string chilliConnectId;
    std::string key;
};

}  // namespace driftline::backend

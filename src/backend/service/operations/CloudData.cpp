/*
 * Stores small keyed records with optional attachments for the player who asks, and reads them
 * back, for others only under public keys. Records that don't exist are left out of lists, while a
 * missing attachment is refused through Found. Attachments of catalogue rivals come from files and
 * are encoded on the fly; those of players come from the store.
 */
#include <fstream>
#include <iterator>

#include "backend/protocol/Base64.h"
#include "backend/protocol/Wire.h"
#include "backend/service/operations/Operations.h"

namespace driftline::backend {
namespace {

constexpr std::size_t kMaxKeyBytes = 64;
constexpr std::size_t kMaxValueBytes = 4096;
constexpr int kMaxRecordsPerPlayer = 256;

void RequirePublic(const std::string& key) {
    Require(key == kLookKey || key.starts_with(kReplayKeyPrefix), ErrorCode::InvalidRequest, "This data is private");
}

void AppendRecord(Call& call, const Player& owner, const std::string& key, PlayerDataList& list) {
    if (const std::optional<std::string> value = call.store.FindDataValue(owner.key, key)) {
        list.values.push_back({owner.id, key, DecodeDataValue(*value)});
    }
}

// The key is only compared with the catalogue's boards; the path comes from the run itself. A file
// that won't open ends as a missing attachment.
std::optional<std::string> ReadRivalReplay(const Rival& rival, const std::string& key) {
    for (const auto& [board, run] : rival.runs) {
        if (kReplayKeyPrefix + board != key) continue;
        if (std::ifstream file{run.replay, std::ios::binary}) {
            return ToBase64(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}));
        }
    }
    return std::nullopt;
}

Attachment Found(std::optional<std::string> attachment) {
    Require(attachment.has_value(), ErrorCode::AttachmentNotFound, "There is no such attachment");
    return {std::move(*attachment)};
}

}  // namespace

Done Perform(Call& call, const SetPlayerData& request) {
    const std::string value = EncodeDataValue(request.value);
    const std::string attachment = request.attachment.value_or("");
    Require(!request.key.empty() && request.key.size() <= kMaxKeyBytes, ErrorCode::InvalidRequest,
            "The key is empty or too long");
    // The limit applies to the encoded value, which is what gets stored.
    Require(value.size() <= kMaxValueBytes && attachment.size() <= kMaxAttachmentBytes, ErrorCode::InvalidRequest,
            "The record is too large");
    call.store.PutData(call.player, request.key, value, attachment);
    // Counted after writing, so that replacing one of 256 records still works; a 257th is refused
    // and the exception rolls it back.
    Require(call.store.CountData(call.player) <= kMaxRecordsPerPlayer, ErrorCode::InvalidRequest,
            "The player has too many records");
    return {};
}

PlayerDataList Perform(Call& call, const GetPlayerData& request) {
    const Player player = call.store.GetPlayer(call.player);
    PlayerDataList list;
    // The set drops repeated keys and sorts them: b, a, b is answered as a, b.
    for (const std::string& key : std::set(request.keys.begin(), request.keys.end()))
        AppendRecord(call, player, key, list);
    return list;
}

PlayerDataList Perform(Call& call, const GetPlayerDataForIds& request) {
    RequirePublic(request.key);
    PlayerDataList list;
    // Unknown ids are skipped, and an id given twice can be answered twice.
    for (const std::string& id : request.chilliConnectIds) {
        if (const auto owner = call.store.FindPlayer(PlayerField::Id, id))
            AppendRecord(call, *owner, request.key, list);
    }
    return list;
}

Attachment Perform(Call& call, const GetAttachment& request) {
    return Found(call.store.FindAttachment(call.player, request.key));
}

Attachment Perform(Call& call, const GetAttachmentForId& request) {
    RequirePublic(request.key);
    if (const auto rival = call.catalogue.rivals.find(request.chilliConnectId); rival != call.catalogue.rivals.end()) {
        // The file is read with the store released. That works because the rival belongs to the
        // constant catalogue, not to the store.
        return Found(call.transaction.Unlocked([&] { return ReadRivalReplay(rival->second, request.key); }));
    }
    const std::optional<Player> owner = call.store.FindPlayer(PlayerField::Id, request.chilliConnectId);
    Require(owner.has_value(), ErrorCode::PlayerNotFound, "There is no such player");
    return Found(call.store.FindAttachment(owner->key, request.key));
}

}  // namespace driftline::backend

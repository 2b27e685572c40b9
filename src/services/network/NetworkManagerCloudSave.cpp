/*
 * Keeps the local save and its cloud copy in step. Registering with the save system sets the cycle
 * going: loading a save starts the login, and the login ends by loading either the local save or
 * the cloud copy. After that, writing a save marks the state dirty, and the check made on each
 * frame, on quitting and on logout uploads it. Three shared flags steer this: isLogged_ and
 * mustDownload_ hold uploads back, and cloudDirty_ remembers that one is due. PlatformInit must
 * run first, since it sets the client that the requests go through.
 */
#include <fmt/chrono.h>

#include "backend/protocol/Base64.h"
#include "backend/protocol/Wire.h"
#include "engine/core/Log.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveSystem.h"
#include "run/hub/GameManager.h"
#include "services/network/BackendLink.h"
#include "services/network/NetworkManager_ChilliConnect.h"

namespace driftline {
namespace {

// The upload and the download must use the same key. With a changed key the download finds no
// attachment, which NetworkLoad treats as an account without a cloud save.
constexpr char kCloudSaveKey[] = "CloudSave";
constexpr std::chrono::seconds kLastUploadPatience{2};

}  // namespace

REGISTER_COMPONENT(NetworkManager_ChilliConnect)
REGISTER_SAVE_DATA(NetworkManager_ChilliConnect::NetworkManagerSaveData)

void NetworkManager_ChilliConnect::PlatformInit() {
    // A set pointer also marks this manager as initialized: OnQuit and OnDestroy do nothing with
    // the client while it is null.
    chilliSDK_ = &Service<BackendLink>().Client();
    chilliSDK_->gameToken = token;
    if (verbose) chilliSDK_->log = [](const std::string& line) { Log::Trace("[Backend] {}", line); };
    SaveSystem::RegisterStorageCallback(typeid(NetworkManagerSaveData), {this, &NetworkManager_ChilliConnect::LoadSavegame}, {this, &NetworkManager_ChilliConnect::SaveSavegame});
}

void NetworkManager_ChilliConnect::OnFrame() {
    UploadIfDirty();
}

void NetworkManager_ChilliConnect::OnQuit() {
    if (!chilliSDK_) return;
    // The order matters: the upload takes the bytes of the last save, so pending saves go first,
    // and the client is flushed last so that the upload just sent is covered.
    SaveSystem::Flush();
    UploadIfDirty();
    chilliSDK_->Flush(kLastUploadPatience);
}

void NetworkManager_ChilliConnect::PlatformLogout() {
    SaveSystem::Flush();
    UploadIfDirty();
    chilliSDK_->Reset();
}

void NetworkManager_ChilliConnect::OnDestroy() {
    // The callbacks point at this manager. A duplicate never got a client.
    if (chilliSDK_) chilliSDK_->Reset();
}

void NetworkManager_ChilliConnect::LoadSavegame(const SaveData&) {
    // During a login isLogged_ is already true when the save is loaded, so this only refreshes the
    // shown name.
    isLogged_ ? SetPlayerNameUI(displayName) : Login();
}

void NetworkManager_ChilliConnect::SaveSavegame(SaveRecords& records) {
    records.push_back(std::make_unique<NetworkManagerSaveData>());
    // A flag rather than a count: several saves between two frames lead to one upload.
    cloudDirty_ = true;
}

void NetworkManager_ChilliConnect::LoginDone() {
    // Set first, so that loading the save starts no second login.
    isLogged_ = true;
    Log::Info("chilliID: {}", chilliID_);
    Log::Info("Loading local savegame...");
    // A due download skips the local save altogether, because the condition stops before Load.
    // Without one, the cloud is asked only if the local load fails.
    if (!mustDownload_ && SaveSystem::Load(false)) return FinishLogin();
    Log::Info("No local savegame found, loading remote savegame...");
    NetworkLoad();
}

void NetworkManager_ChilliConnect::NetworkLoad() {
    // Set even when only the local save was missing. Until LoadAfterDownload clears it,
    // UploadIfDirty sends nothing, so a fresh state can't replace the cloud copy. If the download
    // fails it stays set, and BreakLogin then ends the login.
    mustDownload_ = true;
    const auto fail = [this](const std::string& why) { BreakLogin(NetworkContext::Download, NetworkState::DownloadError_Unknown, why); };
    const auto onCopy = [this, fail](const backend::Attachment& copy) {
        // The text is decoded before anything is written, so a copy that can't be decoded leaves
        // the local save as it was.
        const std::optional<Bytes> bytes = backend::FromBase64(copy.attachment);
        if (!bytes) return fail("The cloud copy is not Base64");
        if (!SaveSystem::Save(*bytes)) return fail("The cloud copy can't be written");
        LoadAfterDownload(true);
    };
    chilliSDK_->Send(backend::GetAttachment{kCloudSaveKey}, onCopy, [this, fail](const Error& error) {
        // A missing attachment is a normal answer for an account that has not uploaded yet. Other
        // errors must not count as one, or a new game would later be uploaded over a copy that
        // exists.
        error.code == ErrorCode::AttachmentNotFound ? LoadAfterDownload(false) : fail(error.description);
    });
}

void NetworkManager_ChilliConnect::LoadAfterDownload(bool gotCopy) {
    // A failed upload may have cleared this while the download ran, and loading the save would
    // then start another login.
    isLogged_ = true;
    mustDownload_ = false;
    // Reads the flag and clears it in one step. It is set when the local save belongs to another
    // account or is being started anew, and then the queued coins must not be carried over.
    const bool sameAccount = !std::exchange(SaveSystem::Instance()->awaitsCloudCopy, false);
    Log::Info("{}", gotCopy ? "Got remote savegame, loading!" : "[SS] Can't retrieve remote save game - create a first run!");
    // Grants queued on this device while offline are in no cloud copy.
    const CoinQueue unsent = Hub().coinQueue;
    if (!SaveSystem::Load(true) && gotCopy) Log::Warning("[SS] Failed to load cloud save!");
    // The queue was copied before Load because loading can replace it. A non-empty copy takes the
    // place of the loaded queue; the two are not added together.
    if (sameAccount && !unsent.grants.empty()) Hub().coinQueue = unsent;
    FinishLogin();
}

void NetworkManager_ChilliConnect::UploadIfDirty() {
    if (!cloudDirty_ || !isLogged_ || mustDownload_) return;
    // Cleared before sending, so that a save made while the request is under way marks the state
    // dirty again.
    cloudDirty_ = false;
    if (const std::optional<Bytes> bytes = SaveSystem::GetLastSaveBinary()) {
        // The day in UTC without the time: the clock's epoch would give "Thursday, 01 January
        // 1970".
        const std::string date = fmt::format("{:%A, %d %B %Y}", fmt::gmtime(std::chrono::system_clock::to_time_t(SaveSystem::GetLastSave())));
        chilliSDK_->Send(backend::SetPlayerData{kCloudSaveKey, {{"localSaveTime", date}}, backend::ToBase64(*bytes)},
            [](const backend::Done&) { Log::Info("[SS] Cloud save done!"); },
            [this](const Error& error) {
                // Must come before the flag is updated, since it clears isLogged_ when the
                // connection or session is lost.
                ReportUploadFailure(error);
                // Sent again after the next login, or else with the next save; never every frame.
                cloudDirty_ |= !isLogged_;
            });
    }
    // The key names both the record and the field in it, which is the form the lookup by player id
    // expects.
    SetPlayerData({backend::kLookKey, {{backend::kLookKey, Hub().GetVisualDNA()}}});
}

void NetworkManager_ChilliConnect::SetPlayerData(backend::SetPlayerData record) {
    chilliSDK_->Send(std::move(record), [](const backend::Done&) {}, [this](const Error& error) { ReportUploadFailure(error); });
}

void NetworkManager_ChilliConnect::UpdateCustomPlayerData() {
    if (customPlayerData_.empty()) return;
    SetPlayerData({"CustomData", backend::DataValue(customPlayerData_.begin(), customPlayerData_.end())});
}

void NetworkManager_ChilliConnect::ReportUploadFailure(const Error& error) {
    // These errors mean that the session or the connection is gone. Clearing isLogged_ stops
    // further uploads until a login succeeds; after other errors the player stays logged in.
    const bool cutOff = error.code == ErrorCode::ExpiredAccessToken || error.code == ErrorCode::TemporaryServiceError || error.code == ErrorCode::NoConnection;
    if (cutOff) isLogged_ = false;
    NetworkError(NetworkContext::Upload, cutOff ? NetworkState::UploadError_NotConnected : NetworkState::UploadError_Unknown, error.description);
}

void NetworkManager_ChilliConnect::GetPlayerData(const std::string& key, OwnDataCallback callback) {
    const auto onData = [=](const backend::PlayerDataList& list) {
        for (const backend::PlayerData& record : list.values) {
            if (record.key == key) callback(true, key, backend::EncodeDataValue(record.value));
        }
    };
    chilliSDK_->Send(backend::GetPlayerData{{key}}, onData, [=](const Error&) { callback(false, "", ""); });
}

void NetworkManager_ChilliConnect::GetPlayerData(const std::string& playerId, const std::string& key, LookupCallback callback) {
    const auto onData = [=](const backend::PlayerDataList& list) {
        for (const backend::PlayerData& record : list.values) {
            const auto field = record.value.find(key);
            // A field that is missing or holds something other than text counts as not found, and
            // the search goes on to the failure answer below.
            const std::string* text = field != record.value.end() ? std::get_if<std::string>(&field->second) : nullptr;
            if (record.key == key && text) return callback(true, key, record.chilliConnectId, *text);
        }
        callback(false, key, playerId, "");
    };
    chilliSDK_->Send(backend::GetPlayerDataForIds{key, {playerId}}, onData, [=](const Error&) { callback(false, key, playerId, ""); });
}

}  // namespace driftline

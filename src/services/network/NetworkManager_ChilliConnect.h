/*
 * Ties logins, cloud saves, purchases, scores and matchmaking to one backend client and the
 * account state they share. Callers come in through the overrides of the base class; the private
 * methods carry a request on, with handlers that take either a session or an error. Two flags put
 * the cloud steps in order, since a pending download has to settle before local progress may go
 * up.
 */
#pragma once

#include "backend/client/Client.h"
#include "framework/save/SaveData.h"
#include "services/network/NetworkManager.h"

namespace driftline {

/// The network manager over our online service. Its source is split into Login, CloudSave, Economy and Leaderboards.
class NetworkManager_ChilliConnect : public NetworkManager {
public:
    /// Gathering it marks the cloud copy dirty; loading it starts the login.
    struct NetworkManagerSaveData : SaveData {
        // It adds no fields of its own: being gathered or loaded is the signal, and the contents
        // don't matter.
        REFLECT(NetworkManagerSaveData)
    };

    void OnFrame() override;
    void OnQuit() override;
    void OnDestroy() override;

    void Login() override;
    void StartNewGame() override;
    void CreateAnonymousUser() override { RegisterAnonymous(); }
    void LoginEmail(const std::string& typedEmail, const std::string& typedPassword) override;
    void LoginUsernamePassword() override;
    void LoginFacebook() override;
    void RegisterEmail() override;
    void RegisterViaDeviceID() override;
    void SetPlayerUsername(const std::string& id, const std::string& secret, int nElems) override;
    void ChangeDisplayName(const std::string& name) override;
    void SetEmailPassword(const std::string& newEmail, const std::string& newPassword) override;
    void UpgradeAnonymousUserWithEmail(const std::string& userName, const std::string& newEmail, const std::string& pass) override;
    void RecoverPassword(const std::string& address, Callback<void(bool, NetworkState)> callback) override;
    // Reads the player's own value under `key`. The overload with a `playerId` looks up the data
    // of a given player and takes another callback type.
    void GetPlayerData(const std::string& key, OwnDataCallback callback) override;
    void GetPlayerData(const std::string& playerId, const std::string& key, LookupCallback callback) override;
    void UpdateInventory(DoneCallback callback) override;
    void AddCoins(int amount, bool updateUI, DoneCallback callback) override;
    void RewardItem(const std::string& itemName, PurchaseCallback callback) override;
    void PurchaseItem(const std::string& itemName, PurchaseCallback callback, bool isReward) override;
    // The span doesn't own its bytes. They must stay alive while they are read, so work that
    // outlasts the call needs its own copy.
    void ConfirmAndRecordScore(SurfSpot spot, int stageNumber, int totalScore, std::span<const uint8_t> bundle) override;
    void FindMatch(MatchCallback matchFound) override;
    void DownloadReplay(const std::string& playerId, ReplayCallback replayDownloaded) override;
    void UpdateAllLeaderboardRanks() override;

    std::string token;
    bool verbose = true;
    /// The next `Login` reports bad credentials instead.
    bool failFirstLogin = false;
    // Only these three are reflected here. The credentials, the blacklist and the two cloud flags
    // below stay out of the component's reflected data.
    REFLECT_DERIVED(NetworkManager_ChilliConnect, NetworkManager, token, verbose, failFirstLogin)

private:
    using Error = backend::Error;
    using ErrorCode = backend::ErrorCode;

    void PlatformInit() override;
    void PlatformLogout() override;

    void ReadStoredCredentials();
    void LoginFromStoredCredentials();
    void OnCredentialLogin(const backend::Session& session);
    void RegisterAnonymous();
    void LoginUsingChilliID();
    void IdLoginFailed(const Error& error);
    void LoginWithEmail();
    void OnEmailLogin(const backend::Session& session);
    void OnEmailLoginFailed(const Error& error);
    void UpdatePlayerDetails();
    void SetPlayerDetails(const backend::DetailChanges& changes);
    void StoreDetails(const backend::PlayerDetails& details);
    // The area and the outcome are given separately, for example `NetworkContext::Login` with
    // `LoginError_BadCredentials`.
    void BreakLogin(NetworkContext context, NetworkState state, const std::string& description);

    void LoadSavegame(const SaveData&);
    void SaveSavegame(SaveRecords& records);
    void LoginDone();
    void NetworkLoad();
    void LoadAfterDownload(bool gotCopy);
    void UploadIfDirty();
    void SetPlayerData(backend::SetPlayerData record);
    void UpdateCustomPlayerData();
    void ReportUploadFailure(const Error& error);

    void UpdateInventoryCurrency(bool updateUI, DoneCallback callback);
    void UpdateInventoryItems(DoneCallback callback);
    // The progress through the pages travels in the arguments; no member of this class holds it.
    void UpdatePurchases(int page, int retrieved);
    void RefreshAfterPurchase(PurchaseCallback callback);

    // Takes the replay as a string, whereas `ConfirmAndRecordScore` gets raw bytes. A
    // `std::string` can hold any bytes, zeros included, as long as its length is kept.
    void UploadRun(SurfSpot spot, int stageNumber, int totalScore, const std::string& replay);

    backend::Client* chilliSDK_ = nullptr;  // Owned by the BackendLink, which outlives the scene.
    std::string chilliID_;
    std::string chillidSecret_;
    /// Players whose replay failed, whom matchmaking skips.
    std::set<std::string> blacklist_;
    // A dirty save has to wait while `mustDownload_` is set: uploading it first would overwrite
    // the very copy that is to replace it.
    bool cloudDirty_ = false;
    /// The account's cloud copy is to replace the local save; until it has, or proves absent, nothing is uploaded.
    bool mustDownload_ = false;
};

}  // namespace driftline

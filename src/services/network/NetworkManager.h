#pragma once

#include <map>
#include <set>
#include <span>
#include <string>

#include "backend/protocol/Leaderboards.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "run/spots/SurfSpot.h"
#include "services/network/NetworkTypes.h"

namespace driftline {

class GameManager;

using LeaderboardInfo = backend::Standing;

/// Something that the shop puts on display.
struct ShopProduct {
    std::string title;
    std::string description;
    float price = 0;
    std::string priceString;
    int coins = 0;  ///< What the pack gives.
    REFLECT(ShopProduct, title, description, price, priceString, coins)
};

/// The player's online account. Every operation returns at once; outcomes come later, through its callback or as
/// events to the menus. This class holds what doesn't depend on the service.
class NetworkManager : public Component {
public:
    using DoneCallback = Callback<void(bool)>;
    using PurchaseCallback = Callback<void(PurchaseError)>;
    using LookupCallback = Callback<void(bool gotValue, std::string key, std::string playerId, std::string value)>;
    /// False for a replay bundle that is unreadable or too old.
    using BundleReader = Callback<bool(std::span<const uint8_t>)>;
    using MatchCallback = Callback<void(bool success, std::string opponentId, std::string displayName, float score)>;

    static NetworkManager* Instance() { return instance_; }
    static bool IsLogged() { return instance_ && instance_->isLogged_; }
    static bool AllowsOfflinePlay() { return instance_ && instance_->allowOfflinePlay; }
    /// `Offline` has been announced since the last login, so the menus are not to be covered.
    static bool IsPlayingOffline() { return AllowsOfflinePlay() && instance_->offlineAnnounced_; }
    /// Dresses the surfer in the player's own look.
    static void RebuildLook(bool fade);
    bool HasEmailAccount() const { return !email.empty() && !password.empty(); }

    void OnCreate() override;
    void OnStart() override;

    // Account
    virtual void Login() = 0;
    /// For when no save loads: logs in if credentials are stored, otherwise wipes the device and creates a player.
    virtual void StartNewGame() = 0;
    virtual void LoginEmail(const std::string& typedEmail, const std::string& typedPassword) = 0;
    virtual void UpgradeAnonymousUserWithEmail(const std::string& userName, const std::string& newEmail,
                                               const std::string& pass) = 0;
    virtual void RecoverPassword(const std::string& address, Callback<void(bool, NetworkState)> callback) = 0;
    void Logout();

    // Player data
    virtual void GetPlayerData(const std::string& playerId, const std::string& key, LookupCallback callback) = 0;
    void SetCustomPlayerData(const std::string& key, const std::string& value) { customPlayerData_[key] = value; }

    // Economy
    virtual void UpdateInventory(DoneCallback callback) = 0;
    virtual void AddCoins(int amount, bool updateUI, DoneCallback callback) = 0;
    virtual void RewardItem(const std::string& itemName, PurchaseCallback callback) = 0;
    virtual void PurchaseItem(const std::string& itemName, PurchaseCallback callback, bool isReward) = 0;
    /// These two answer `Processing` while either is under way.
    void SafeReward(const std::string& itemName, PurchaseCallback callback);
    void SafePurchaseItem(const std::string& itemName, PurchaseCallback callback);
    bool HasItem(const std::string& itemName) const;

    // Leaderboards
    virtual void ConfirmAndRecordScore(SurfSpot spot, int stageNumber, int totalScore,
                                       std::span<const uint8_t> bundle) = 0;
    virtual void FindMatch(MatchCallback matchFound) = 0;
    virtual void DownloadReplay(const std::string& playerId, BundleReader read, DoneCallback replayDownloaded) = 0;
    virtual void UpdateAllLeaderboardRanks() = 0;
    bool IsLeaderboardRanksReady() const { return leaderboardRanks_.has_value(); }
    void ClearMyLeaderboardsData() { leaderboardRanks_.reset(); }
    /// -1 throughout for ranks that aren't loaded, and for a spot or stage that they lack.
    LeaderboardInfo GetLeaderboardRankForLevel(const std::string& spotName, size_t stageIndex) const;

    /// Logs, stores and announces a failure. A failed login, unless rejected, is tried again later.
    void NetworkError(NetworkContext context, NetworkState state, const std::string& description);
    /// False when nobody is there to hear it.
    bool ThrowRegistrationEvent(UINetworkEvent event);

    /// Keeps the three values below instead of reading the stored ones.
    bool overrideCredentials = false;
    std::string username;
    std::string email;  ///< Lower case. With `password`, empty for an anonymous player.
    std::string password;
    bool allowOfflinePlay = true;
    /// Uploads a score without asking the leaderboard first.
    bool forceReplayUpload = false;
    std::vector<ShopProduct> shopProducts;
    Ref<SceneObject> registrationWizard;  ///< Carries the `UINetworkEventConsumer`.
    REFLECT(NetworkManager, overrideCredentials, username, email, password, allowOfflinePlay, forceReplayUpload,
            shopProducts, registrationWizard)

    std::string displayName;
    NetworkState networkState = NetworkState::Startup;

    /// The save is loaded and the look built; `LoginOk` follows.
    Event<> onLoginDone;
    /// An e-mail login found no network; `Offline` follows.
    Event<> onOfflineFallback;
    Event<> onDisplayNameChanged;
    /// The coin label is out of date.
    Event<> onCoinsChanged;

protected:
    virtual void PlatformInit() = 0;
    /// Sends off the latest progress and drops every callback.
    virtual void PlatformLogout() = 0;

    static GameManager& Hub();
    void RetryLoginLater();
    /// The part of a login's completion that follows the loading of the save.
    void FinishLogin();
    void SetInventory(std::set<std::string> keys);

    bool isLogged_ = false;
    std::map<std::string, std::string> customPlayerData_;
    std::set<std::string> inventory_;
    std::optional<backend::RankTable> leaderboardRanks_;

private:
    PurchaseCallback LockPurchase(PurchaseCallback callback);

    static inline Ref<NetworkManager> instance_;
    bool offlineAnnounced_ = false;
    bool lockPurchase_ = false;
    /// The saved unlock flags hold until the first inventory after a login replaces them.
    bool unlocksAreStale_ = false;
};

}  // namespace driftline

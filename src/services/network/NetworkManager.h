#pragma once

#include <map>
#include <set>
#include <span>
#include <string>

#include "backend/protocol/Leaderboards.h"
#include "engine/core/Callback.h"
#include "engine/canvas/TextLabel.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "run/spots/SurfSpot.h"
#include "services/network/LeaderboardRanks.h"
#include "services/network/NetworkTypes.h"

namespace driftline {

struct EquipData;
class GameManager;
class RecordingData;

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
    using Recordings = std::vector<std::shared_ptr<const RecordingData>>;
    /// Empty recordings unless it went well: three heats, in order.
    using ReplayCallback = Callback<void(bool ok, Recordings recordings)>;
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
    /// Logs in after `t` seconds.
    void LoginInCR(float t);
    void LoginWithFacebookCR(float t);
    /// For when no save loads: logs in if credentials are stored, otherwise wipes the device and creates a player.
    virtual void StartNewGame() = 0;
    virtual void CreateAnonymousUser() = 0;
    virtual void LoginEmail(const std::string& typedEmail, const std::string& typedPassword) = 0;
    virtual void LoginUsernamePassword() = 0;
    /// There is no Facebook login: this goes on with the other ways.
    virtual void LoginFacebook() = 0;
    void LinkToFacebook() {}
    /// Creates a player with `username`, `email`, `password` and `displayName`, then signs in. The two are one.
    virtual void RegisterEmail() = 0;
    void RegisterUsernamePassword() { RegisterEmail(); }
    void RegisterEmailPassword(const std::string& newEmail, const std::string& newPassword,
                               const std::string& newDisplayName, bool acceptsNewsletter);
    virtual void RegisterViaDeviceID() = 0;
    /// Names the player after their id, with more of the id for each name that is taken, and completes the login.
    virtual void SetPlayerUsername(const std::string& id, const std::string& secret, int nElems) = 0;
    /// These two act only while logged in.
    virtual void ChangeDisplayName(const std::string& name) = 0;
    virtual void SetEmailPassword(const std::string& newEmail, const std::string& newPassword) = 0;
    virtual void UpgradeAnonymousUserWithEmail(const std::string& userName, const std::string& newEmail,
                                               const std::string& pass) = 0;
    virtual void RecoverPassword(const std::string& address, Callback<void(bool, NetworkState)> callback) = 0;
    void Logout();

    // Player data
    using OwnDataCallback = Callback<void(bool gotValue, std::string key, std::string value)>;
    virtual void GetPlayerData(const std::string& key, OwnDataCallback callback) = 0;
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
    /// Buys the item once the balance and inventory are read again, unless it is owned or too dear.
    void GetAndCheckRemote(const EquipData& item, PurchaseCallback callback);
    bool HasItem(const std::string& itemName) const;
    /// Grants 200 coins, which fly to the coin bar.
    void DebugAddCoins();
    /// Counts as owned whatever the saved unlock flags say is.
    void RetrieveInventory();

    // Leaderboards
    virtual void ConfirmAndRecordScore(SurfSpot spot, int stageNumber, int totalScore,
                                       std::span<const uint8_t> bundle) = 0;
    virtual void FindMatch(MatchCallback matchFound) = 0;
    /// A bundle that can't be read, is too old or names an unplayable wave is refused as bad data; the player is
    /// then left out of later matches.
    virtual void DownloadReplay(const std::string& playerId, ReplayCallback replayDownloaded) = 0;
    /// The bundle reader: heats 1 to 3, or nothing for bytes that don't hold three playable recordings.
    static std::optional<Recordings> GetRecordings(std::span<const uint8_t> data);
    virtual void UpdateAllLeaderboardRanks() = 0;
    bool IsLeaderboardRanksReady() const { return leaderboardRanks.has_value(); }
    void ClearMyLeaderboardsData() { leaderboardRanks.reset(); }
    /// One standing per stage of the spot of that display name; null before the ranks have loaded, or for a name
    /// that is no spot.
    const std::vector<LeaderboardInfo>* GetLeaderboardRankForLevel(const std::string& level) const;
    /// The player's standing on one stage, -1 throughout when it is not known.
    LeaderboardInfo GetLeaderboardRank(const std::string& level, size_t stageIndex) const;

    /// Logs, stores and announces a failure. A failed login, unless rejected, is tried again later, or with
    /// `autoRegister` and an unknown reason becomes a registration where `mayRegister`.
    void NetworkError(NetworkContext context, NetworkState state, const std::string& description,
                      bool mayRegister = true);
    /// False when nobody is there to hear it.
    bool ThrowRegistrationEvent(UINetworkEvent event);
    void SetPlayerNameUI(const std::string& dn);

    /// A stored "FacebookLink" of 1 asks for the Facebook way.
    bool fbLoginEnabled = true;
    /// The registration that replaces a failed login is by e-mail, not by user name.
    bool emailLogin = true;
    /// A login that fails for an unknown reason registers instead of trying again.
    bool autoRegister = true;
    /// Keeps the three values below instead of reading the stored ones.
    bool overrideCredentials = false;
    std::string username;
    std::string email;  ///< Lower case. With `password`, empty for an anonymous player.
    std::string password;
    bool allowOfflinePlay = true;
    /// Uploads a score without asking the leaderboard first.
    bool forceReplayUpload = false;
    std::vector<ShopProduct> shopProducts;
    Ref<SceneObject> registrationWizard;  ///< Carries the `UINetworkEventConsumer`; else the menus are asked.
    Ref<TextLabel> playerNameText;        ///< Shows `displayName`, if there is one.
    REFLECT(NetworkManager, fbLoginEnabled, emailLogin, autoRegister, overrideCredentials, username, email, password,
            allowOfflinePlay, forceReplayUpload, shopProducts, registrationWizard, playerNameText)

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
    std::optional<AllLeaderboardRanks> leaderboardRanks;

private:
    PurchaseCallback LockPurchase(PurchaseCallback callback);

    static inline Ref<NetworkManager> instance_;
    bool offlineAnnounced_ = false;
    bool lockPurchase_ = false;
    /// The saved unlock flags hold until the first inventory after a login replaces them.
    bool unlocksAreStale_ = false;
};

}  // namespace driftline

/*
 * Holds the part of the online account that is the same for any service: login completion and
 * retry, logout, the owned items, guarded purchases and rank lookups. A derived class does the
 * requests and reports back through FinishLogin, SetInventory and NetworkError. Failures become
 * menu events by way of EventOf and ThrowRegistrationEvent. One manager lives at a time; Logout
 * destroys it and leaves a flag in BackendLink, which the next manager's OnStart picks up.
 */
#include "services/network/NetworkManager.h"


#include "backend/protocol/Economy.h"
#include "backend/protocol/Text.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "framework/save/SaveSystem.h"
#include "frontend/character/CharacterVisuals.h"
#include "frontend/gear/GearGroupData.h"
#include "frontend/menu/CurrenciesBar.h"
#include "frontend/menu/MenusUIManager.h"
#include "framework/screen/QKCamerasManager.h"
#include "run/ghost/ReplayBundle.h"
#include "run/hub/GameManager.h"
#include "services/network/BackendLink.h"

namespace driftline {
namespace {

constexpr float kLoginRetrySeconds = 30;
constexpr char kBootScene[] = "BootScene";
constexpr int kDebugCoins = 200;
/// Where the debug grant's coins burst out, as a share of the interface's reference size.
constexpr Vector2 kDebugCoinsOrigin{0.5f, 0.3f};

// States without a message of their own, LoginError_Unknown among them, become the general
// NetworkError.
UINetworkEvent EventOf(NetworkState state) {
    using enum NetworkState;
    switch (state) {
        case NoNetwork:
        case UploadError_NotConnected: return UINetworkEvent::Offline;
        case LoginError_BadCredentials: return UINetworkEvent::BadCredentials;
        case MatchmakingError_Unknown:
        case MatchmakingError_BadData:
        case MatchmakingError_NoData:
        case MatchmakingError_PlayerNotFound: return UINetworkEvent::MatchmakingFail;
        case Register_EmailExists: return UINetworkEvent::EmailAlreadyExists;
        default: return UINetworkEvent::NetworkError;
    }
}

}  // namespace

void NetworkManager::OnCreate() {
    // A second manager removes itself before it reaches PlatformInit, so the first keeps its place
    // and its session.
    if (instance_) {
        SetEnabled(false);
        return Destroy(Object());
    }
    instance_ = this;
    Scenes::KeepAcrossLoads(Object());
    PlatformInit();
}

void NetworkManager::OnStart() {
    // The save system loads only once by itself, and the hub has outlived the logout.
    if (!std::exchange(Service<BackendLink>().loggedOut, false)) return;
    // Reached once per logout, as the exchange above clears the flag. The hub drops the old
    // player's progress before the forced load, not after it.
    Hub().ForgetProgress();
    SaveSystem::Load(true);
}

// Throws rather than returning null, so callers use the result unchecked. Code that may run
// without a hub tests GameManager::Instance() first.
GameManager& NetworkManager::Hub() {
    if (!GameManager::Instance()) throw std::logic_error("the network manager needs the game-state hub");
    return *GameManager::Instance();
}

void NetworkManager::RebuildLook(bool fade) {
    CharacterVisuals* surfer = Hub().GetSurfer();
    if (!surfer) return;
    surfer->overrideCharacterPrefs.reset();
    surfer->BuildChar(fade);
}

void NetworkManager::Logout() {
    // Goes first because it sends off the latest progress, which must happen before the save is
    // deleted below.
    PlatformLogout();
    isLogged_ = false;
    // Drops a waiting login retry, which would otherwise belong to a player who has left.
    CancelDelayedCalls();
    Destroy(Object());
    SaveSystem::DeleteSave(true);
    SaveSystem::Instance()->awaitsCloudCopy = true;
    Service<BackendLink>().loggedOut = true;
    Scenes::Load(kBootScene);
}

void NetworkManager::FinishLogin() {
    Log::Info("Logged on...");
    networkState = NetworkState::LoginOk;
    offlineAnnounced_ = false;
    // Set before the inventory is requested, so that the first one to arrive rebuilds the unlock
    // flags in SetInventory.
    unlocksAreStale_ = true;
    RebuildLook(false);
    // The look is built twice: at once from what the save holds, then again with a fade when the
    // inventory request ends, whether or not it succeeded.
    UpdateInventory({this, [](bool) { RebuildLook(true); }});
    // Set before the event is raised, so listeners that ask IsLogged get true.
    isLogged_ = true;
    onLoginDone.Raise();
    SaveSystem::Save(0);
    ThrowRegistrationEvent(UINetworkEvent::LoginOk);
}

void NetworkManager::RetryLoginLater() {
    LoginInCR(kLoginRetrySeconds);
}

void NetworkManager::LoginInCR(float t) {
    CallAfter(t, [this] { Login(); });
}

void NetworkManager::LoginWithFacebookCR(float t) {
    CallAfter(t, [this] { LoginFacebook(); });
}

void NetworkManager::RegisterEmailPassword(const std::string& newEmail, const std::string& newPassword,
                                           const std::string& newDisplayName, bool /*acceptsNewsletter*/) {
    username = newEmail;
    // The user name is the typed address with "@" and dots as hyphens: "Ann.Lee@host" gives
    // "Ann-Lee-host". It keeps its capitals, while the stored e-mail is lower-cased.
    std::ranges::replace(username, '@', '-');
    std::ranges::replace(username, '.', '-');
    email = backend::LowerCase(newEmail);
    password = newPassword;
    displayName = newDisplayName;
    RegisterEmail();
}

void NetworkManager::NetworkError(NetworkContext context, NetworkState state, const std::string& description,
                                  bool mayRegister) {
    // Rejected credentials are not retried by themselves, as sending them again would change
    // nothing; the player is told instead.
    if (context == NetworkContext::Login && state != NetworkState::LoginError_BadCredentials) {
        // Registration replaces the failure altogether: this returns before anything is logged,
        // stored or announced. A retry, by contrast, goes on to all three.
        if (state == NetworkState::LoginError_Unknown && autoRegister && mayRegister) {
            return emailLogin ? RegisterEmail() : RegisterUsernamePassword();
        }
        RetryLoginLater();
    }
    Log::Error("Network Error ({}.{}): {}", EnumName(context), EnumName(state), description);
    networkState = state;
    ThrowRegistrationEvent(EventOf(state));
}

bool NetworkManager::ThrowRegistrationEvent(UINetworkEvent event) {
    // Sticks once set, even if nobody hears the event, until FinishLogin clears it.
    offlineAnnounced_ |= event == UINetworkEvent::Offline;
    // The menus are looked up when first needed and then remembered. The hub is tested beforehand
    // because Hub() throws without one.
    if (!registrationWizard && GameManager::Instance()) {
        if (MenusUIManager* menus = Hub().GetMenusUI()) registrationWizard = &menus->Object();
    }
    if (!registrationWizard) return false;
    for (const auto& component : registrationWizard->Components()) {
        // The first consumer among the components takes the event; others don't see it.
        if (auto* consumer = dynamic_cast<UINetworkEventConsumer*>(component.get())) {
            consumer->HandleNetworkEvent(event);
            return true;
        }
    }
    return false;
}

void NetworkManager::SetPlayerNameUI(const std::string& dn) {
    if (playerNameText) playerNameText->text = dn;
    onDisplayNameChanged.Raise();
}

bool NetworkManager::HasItem(const std::string& itemName) const {
    // Both spellings count, because RetrieveInventory stores bare gear names while other keys may
    // carry the prefix.
    return inventory_.contains(itemName) || inventory_.contains(backend::kItemKeyPrefix + itemName);
}

void NetworkManager::SetInventory(std::set<std::string> keys) {
    inventory_ = std::move(keys);
    // Only the first inventory after a login resets the unlock progress. It must come before the
    // loop, which adds to the flags.
    if (std::exchange(unlocksAreStale_, false)) Hub().SetupUnlockablesProgress();
    // Only ever switches a flag on: an item already unlocked stays so even if this inventory lacks
    // it.
    for (auto& state : Hub().unlockableStates) state.unlocked |= HasItem(state.name);
    SaveSystem::Save(0);
}

// Takes the lock and wraps the callback so that any outcome releases it. The lock goes before the
// caller is told, so the caller may start another purchase from inside its callback. The wrapped
// callback must therefore be called on each path, or later purchases keep getting Processing.
NetworkManager::PurchaseCallback NetworkManager::LockPurchase(PurchaseCallback callback) {
    lockPurchase_ = true;
    return {this, [this, callback](PurchaseError result) {
                lockPurchase_ = false;
                callback(result);
            }};
}

void NetworkManager::SafeReward(const std::string& itemName, PurchaseCallback callback) {
    if (lockPurchase_) return callback(PurchaseError::Processing);
    PurchaseItem(itemName, LockPurchase(callback), true);
}

void NetworkManager::SafePurchaseItem(const std::string& itemName, PurchaseCallback callback) {
    if (lockPurchase_) return callback(PurchaseError::Processing);
    const EquipData* item = Hub().gearData->GetItem(itemName);
    // Answered before LockPurchase is called, so there is no lock to release.
    if (!item) return callback(PurchaseError::UnknownItem);
    GetAndCheckRemote(*item, LockPurchase(callback));
}

void NetworkManager::GetAndCheckRemote(const EquipData& item, PurchaseCallback callback) {
    // Name and price are copied because the answer comes later, when the item reference may no
    // longer be valid.
    const auto checkAndBuy = [this, itemName = item.gearName, price = item.price, callback](bool refreshed) {
        if (!refreshed) return callback(PurchaseError::ServerError);
        // An exact balance is enough: 100 coins buy an item at 100, while 99 give NotEnoughCoins.
        if (GameManager::GetCoins() < price) {
            Log::Info("Coins = {} / ItemPrice = {}", GameManager::GetCoins(), price);
            return callback(PurchaseError::NotEnoughCoins);
        }
        HasItem(itemName) ? callback(PurchaseError::AlreadyHave) : PurchaseItem(itemName, callback, false);
    };
    UpdateInventory({this, checkAndBuy});
}

void NetworkManager::DebugAddCoins() {
    const auto flyToBar = [](bool granted) {
        CurrenciesBar* bar = Hub().GetCurrencyBar();
        const QKCamerasManager* screen = QKCamerasManager::Instance();
        // Without a bar or a screen to measure, the coins are still granted but nothing flies.
        if (!granted || !bar || !screen || !screen->canvasScaler) return;
        bar->SetCoinsValue(GameManager::GetCoins(), true, screen->canvasScaler->referenceResolution * kDebugCoinsOrigin);
    };
    AddCoins(kDebugCoins, false, {this, flyToBar});
}

void NetworkManager::RetrieveInventory() {
    for (const EquipData* item : Hub().gearData->GetAllItems()) {
        const GameManager::UnlockableState* state = Hub().GetUnlockableState(item->gearName);
        // Adds to the set without clearing it; names already there are not doubled, and gear
        // without an unlock state is passed over.
        if (state && state->unlocked) inventory_.insert(item->gearName);
    }
}

const std::vector<LeaderboardInfo>* NetworkManager::GetLeaderboardRankForLevel(const std::string& level) const {
    return leaderboardRanks ? leaderboardRanks->Find(level) : nullptr;
}

LeaderboardInfo NetworkManager::GetLeaderboardRank(const std::string& level, size_t stageIndex) const {
    const std::vector<LeaderboardInfo>* stages = GetLeaderboardRankForLevel(level);
    // With three stages, index 2 is the last one found; index 3 gives the default standing, as do
    // an unknown spot and ranks not yet loaded.
    return stages && stageIndex < stages->size() ? (*stages)[stageIndex] : LeaderboardInfo{};
}

std::optional<NetworkManager::Recordings> NetworkManager::GetRecordings(std::span<const uint8_t> data) {
    return ReplayBundle::Read(data);
}

}  // namespace driftline

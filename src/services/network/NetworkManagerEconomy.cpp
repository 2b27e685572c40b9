/*
 * Fetches coins, owned items and prices from the service and sends purchases, rewards and coin
 * grants to it. A refresh runs in two steps, first the balance and then the items, and purchases
 * and rewards end in such a refresh. Price loading is a link in the login chain: its last page
 * calls LoginDone. Coins granted while logged out, or lost to a passing failure, wait in the hub's
 * queue, which is turned to after a balance has arrived.
 */
#include "engine/core/Log.h"
#include "frontend/gear/GearGroupData.h"
#include "run/hub/GameManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkManager_ChilliConnect.h"

namespace driftline {
namespace {

using backend::kCoins;

/// Whether a grant that failed this way is worth sending again.
bool IsPassing(backend::ErrorCode code) {
    using enum backend::ErrorCode;
    // AddCoins queues the grant for these codes and still answers true. For any other code the
    // grant is dropped and the caller gets false, so adding a code here decides whether coins are
    // kept.
    return code == UnexpectedError || code == NoConnection || code == ExpiredAccessToken || code == InvalidAccessToken || code == TemporaryServiceError || code == RateLimitReached;
}

}  // namespace

void NetworkManager_ChilliConnect::UpdateInventory(DoneCallback callback) {
    // The items are requested only after the balance has arrived. If the balance fails, the caller
    // gets false and no second request is sent.
    UpdateInventoryCurrency(true, {this, [this, callback](bool ok) { ok ? UpdateInventoryItems(callback) : callback(false); }});
}

void NetworkManager_ChilliConnect::UpdateInventoryCurrency(bool updateUI, DoneCallback callback) {
    const auto onBalances = [=, this](const backend::Balances& answer) {
        for (const backend::CurrencyBalance& currency : answer.balances) {
            if (currency.key != kCoins) continue;
            // Set before the event is raised, so that listeners read the new balance.
            GameManager::SetCoins(currency.balance);
            if (updateUI) onCoinsChanged.Raise();
            callback(true);
        }
        // An answer has just arrived, so the service can be reached. Running after SetCoins keeps
        // the fetched balance from overwriting what the queue changes.
        Hub().ConsumeCoinQueue();
    };
    chilliSDK_->Send(backend::GetCurrencyBalance{{kCoins, "DUMMYCURRENCY"}}, onBalances, [=, this](const Error& error) {
        Log::Error("Can't retrieve coin balance!");
        NetworkError(NetworkContext::Economy, NetworkState::CantRetrieveCurrency, error.description);
        callback(false);
    });
}

void NetworkManager_ChilliConnect::UpdateInventoryItems(DoneCallback callback) {
    const auto onInventory = [=, this](const backend::Inventory& answer) {
        // A set, so an item that the service lists twice counts once.
        std::set<std::string> keys;
        for (const backend::Keyed& item : answer.items) keys.insert(item.key);
        SetInventory(std::move(keys));
        callback(true);
    };
    chilliSDK_->Send(backend::GetInventory{}, onInventory, [=, this](const Error& error) {
        Log::Error("Can't retrieve inventory!");
        NetworkError(NetworkContext::Economy, NetworkState::CantRetrieveInventory, error.description);
        callback(false);
    });
}

// Starts at page 1 with 0 retrieved and asks for further pages from the answer handler. With a
// total of 45 and pages of 20, the count goes 20, 40, 45, and the third answer calls LoginDone.
void NetworkManager_ChilliConnect::UpdatePurchases(int page, int retrieved) {
    const auto onPage = [=, this](const backend::PurchasePage& answer) {
        for (const auto& [key, costs] : answer.items) {
            if (costs.currencies.empty()) continue;
            const backend::CurrencyCost& cost = costs.currencies.front();
            // Only the first currency of an item is looked at. A price of 0 is accepted, while a
            // negative one or one in another currency leaves the stored price alone.
            if (cost.currency.key == kCoins && cost.amount >= 0) Hub().gearData->SetPrice(key, cost.amount);
        }
        const int counted = retrieved + static_cast<int>(answer.items.size());
        // The test for an empty page ends the loop when the service sends fewer items than its
        // total promises; without it the requests would go on forever.
        counted < answer.total && !answer.items.empty() ? UpdatePurchases(page + 1, counted) : LoginDone();
    };
    chilliSDK_->Send(backend::GetPurchaseDefinitions{page}, onPage, [this](const Error& error) {
        Log::Error("Can't retrieve virtual purchases!");
        // Without the prices LoginDone is not reached, so this error has to go through BreakLogin.
        BreakLogin(NetworkContext::Economy, NetworkState::CantRetrieveVP, error.description);
    });
}

void NetworkManager_ChilliConnect::RefreshAfterPurchase(PurchaseCallback callback) {
    // The result of the refresh is ignored on purpose of the answer: the service has already
    // completed the purchase or reward, so a failed refresh still reports Ok. The event comes
    // after the callback, when the refresh is over.
    UpdateInventory({this, [this, callback](bool) {
                         callback(PurchaseError::Ok);
                         onCoinsChanged.Raise();
                     }});
}

void NetworkManager_ChilliConnect::PurchaseItem(const std::string& itemName, PurchaseCallback callback, bool isReward) {
    const auto onBought = [=, this](const backend::Done&) {
        // Inserted before the refresh, so the item counts as owned even if the refresh fails. A
        // reward purchase leaves the local inventory to the refresh.
        if (!isReward) inventory_.insert(itemName);
        RefreshAfterPurchase(callback);
        AnalyticsManager::RegisterEventWithString("Buy", itemName);
    };
    chilliSDK_->Send(backend::MakeVirtualPurchase{itemName}, onBought, [callback](const Error& error) {
        // Stays the answer for any code that the two tests below don't recognize.
        PurchaseError result = PurchaseError::ServerError;
        if (error.code == ErrorCode::PurchaseNotFound) result = PurchaseError::UnknownItem;
        if (error.code == ErrorCode::PurchaseCostsNotMet) result = PurchaseError::NotEnoughCoins;
        Log::Error("Failed to do virtual purchase: {}", EnumName(result));
        callback(result);
    });
}

void NetworkManager_ChilliConnect::RewardItem(const std::string& itemName, PurchaseCallback callback) {
    const auto onGranted = [=, this](const backend::Done&) {
        // Unlike PurchaseItem, this adds the key without condition and registers no analytics
        // event.
        inventory_.insert(itemName);
        RefreshAfterPurchase(callback);
    };
    chilliSDK_->Send(backend::AddInventoryItem{itemName}, onGranted, [callback](const Error& error) {
        const PurchaseError result = error.code == ErrorCode::InventoryItemNotFound ? PurchaseError::UnknownItem : PurchaseError::ServerError;
        Log::Error("Failed to do reward item: {}", EnumName(result));
        callback(result);
    });
}

void NetworkManager_ChilliConnect::AddCoins(int amount, bool updateUI, DoneCallback callback) {
    // Answers true although nothing has reached the service: the coins are held in the hub. A
    // grant of 50 while logged out is queued, raises the event if asked to, and reports success.
    const auto queue = [=, this] {
        Hub().QueueCoins(amount);
        if (updateUI) onCoinsChanged.Raise();
        callback(true);
    };
    if (!isLogged_) return queue();
    // The new total is fetched rather than computed here, so the shown balance is the one the
    // service holds. The callback is answered by that second request.
    const auto onAdded = [=, this](const backend::Done&) { UpdateInventoryCurrency(updateUI, callback); };
    chilliSDK_->Send(backend::AddCurrencyBalance{kCoins, amount}, onAdded, [=](const Error& error) {
        Log::Info("FAILED TO ADD COINS :( {}", NameOf(error.code));
        IsPassing(error.code) ? queue() : callback(false);
    });
}

}  // namespace driftline

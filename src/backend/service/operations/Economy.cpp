/*
 * Keeps the player's coins and items and sells what the catalogue offers. Balance changes go
 * through ChangeCoins, which keeps them between zero and the largest int, and they share the
 * request's transaction with the items, so a refused purchase leaves neither changed.
 */
#include <algorithm>
#include <utility>

#include "backend/service/operations/Operations.h"

namespace driftline::backend {
namespace {

constexpr int kDefinitionsPerPage = 100;

void ChangeCoins(Call& call, std::int64_t change) {
    // Summed in 64 bits, so that int amounts can't wrap before the check: 2147483600 plus 100
    // gives 2147483700, which is refused.
    const std::int64_t balance = call.store.GetCoins(call.player) + change;
    Require(balance >= 0 && std::in_range<int>(balance), ErrorCode::InvalidRequest,
            "The balance would leave its range");
    call.store.SetCoins(call.player, static_cast<int>(balance));
}

// True for an empty list, so a purchase with a price must carry at least one item to be sold.
bool OwnsAll(Call& call, const std::vector<std::string>& items) {
    const std::vector<std::string> owned = call.store.GetItems(call.player);
    return std::ranges::all_of(items, [&](const std::string& item) { return std::ranges::count(owned, item) > 0; });
}

}  // namespace

Balances Perform(Call& call, const GetCurrencyBalance& request) {
    if (std::ranges::count(request.keys, std::string(kCoins)) == 0) return {};
    return {{{kCoins, call.store.GetCoins(call.player)}}};
}

Done Perform(Call& call, const AddCurrencyBalance& request) {
    Require(request.key == kCoins, ErrorCode::InvalidRequest, "There is no such currency");
    ChangeCoins(call, request.amount);
    return {};
}

Inventory Perform(Call& call, const GetInventory&) {
    Inventory inventory;
    for (std::string& key : call.store.GetItems(call.player)) inventory.items.push_back({std::move(key)});
    return inventory;
}

Done Perform(Call& call, const AddInventoryItem& request) {
    Require(call.catalogue.giftItems.contains(request.key), ErrorCode::InventoryItemNotFound, "There is no such gift");
    call.store.AddItem(call.player, request.key);
    return {};
}

Done Perform(Call& call, const MakeVirtualPurchase& request) {
    const auto found = call.catalogue.purchases.find(request.key);
    Require(found != call.catalogue.purchases.end(), ErrorCode::PurchaseNotFound, "There is no such purchase");
    const Purchase& purchase = found->second;
    // The whole price must be there up front: with 180 coins, a price of 200 that returns 50 is
    // refused although the net change is only -150.
    Require(call.store.GetCoins(call.player) >= purchase.price, ErrorCode::PurchaseCostsNotMet, "Not enough coins");
    // A second tap on the buy button must not be charged.
    Require(purchase.price == 0 || !OwnsAll(call, purchase.items), ErrorCode::PurchaseAlreadyOwned, "Already owned");

    ChangeCoins(call, std::int64_t{purchase.coins} - purchase.price);
    for (const std::string& item : purchase.items) call.store.AddItem(call.player, item);
    return {};
}

PurchasePage Perform(Call& call, const GetPurchaseDefinitions& request) {
    Require(request.page >= 1, ErrorCode::InvalidRequest, "Pages are counted from 1");
    PurchasePage page;
    for (const auto& [key, purchase] : call.catalogue.purchases) {
        // Entries on other pages are counted too, so total covers the whole catalogue. Entries 0
        // to 99 land on page 1 and entry 100 on page 2; a page past the end is empty.
        if (page.total++ / kDefinitionsPerPage + 1 != request.page) continue;
        page.items.push_back({key, {{CurrencyCost{{kCoins}, purchase.price}}}});
    }
    return page;
}

}  // namespace driftline::backend

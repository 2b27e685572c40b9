#pragma once

#include <string>
#include <vector>

#include "backend/protocol/Accounts.h"

namespace driftline::backend {

inline constexpr char kCoins[] = "COINS";
/// An inventory key is this followed by the gear's name.
inline constexpr char kItemKeyPrefix[] = "Item-";

struct CurrencyBalance {
    std::string key;
    int balance = 0;
};

struct Balances {
    std::vector<CurrencyBalance> balances;
};

/// Names a currency or an inventory item.
struct Keyed {
    std::string key;
};

struct Inventory {
    std::vector<Keyed> items;
};

struct CurrencyCost {
    Keyed currency;
    int amount = 0;
};

struct PurchaseCosts {
    std::vector<CurrencyCost> currencies;
};

struct PurchaseDefinition {
    std::string key;
    PurchaseCosts costs;
};

struct PurchasePage {
    std::vector<PurchaseDefinition> items;
    int total = 0;  ///< Over all pages.
};

/// Currencies that the service doesn't have are left out of the answer.
struct GetCurrencyBalance {
    using Response = Balances;
    std::vector<std::string> keys;
};

struct AddCurrencyBalance {
    using Response = Done;
    std::string key;
    int amount = 0;
};

struct GetInventory {
    using Response = Inventory;
};

struct AddInventoryItem {
    using Response = Done;
    std::string key;
};

struct MakeVirtualPurchase {
    using Response = Done;
    std::string key;
};

struct GetPurchaseDefinitions {
    using Response = PurchasePage;
    int page = 1;  ///< Counted from 1.
};

}  // namespace driftline::backend

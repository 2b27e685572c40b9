#pragma once

#include <string>

namespace driftline {

/// One entry of the shop display.
struct ShopItemData {
    int index = 0;
    float price = 0;
    std::string priceString;
    std::string displayName;
    int currencyReward = 0;  ///< Also picks the icon.
    std::string description;
};

}  // namespace driftline

#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Reflect.h"

namespace driftline {

class Sprite;

/// The icons of the shop's entries, by kind and tier.
class ShopItemsData : public Asset {
public:
    enum class ShopPurchaseType { COINS, GEAR, PACK };
    REFLECT_NESTED_ENUM(ShopPurchaseType, COINS, GEAR, PACK)

    struct ShopIcon {
        AssetRef<Sprite> sprite;
        std::string displayName;
        int tierValue = 0;
        REFLECT(ShopIcon, sprite, displayName, tierValue)
    };
    struct ShopIconGroup {
        ShopPurchaseType type = ShopPurchaseType::COINS;
        std::vector<ShopIcon> purchases;
        REFLECT(ShopIconGroup, type, purchases)
    };

    std::vector<ShopIconGroup> purchaseTypes;
    REFLECT(ShopItemsData, purchaseTypes)

    /// Looks in the first group of that kind only. Null when it has no such tier.
    const ShopIcon* GetShopIcon(ShopPurchaseType type, int tierValue) const;
};

}  // namespace driftline

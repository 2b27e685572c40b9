/*
 * Finds a shop icon with two linear searches, group by kind and then tier within the group.
 */
#include "frontend/shop/ShopItemsData.h"

#include <algorithm>

#include "engine/assets/RegisterAsset.h"
#include "engine/render/Sprite.h"

namespace driftline {

const ShopItemsData::ShopIcon* ShopItemsData::GetShopIcon(ShopPurchaseType type, int tierValue) const {
    const auto group = std::ranges::find(purchaseTypes, type, &ShopIconGroup::type);
    if (group == purchaseTypes.end()) return nullptr;
    const auto icon = std::ranges::find(group->purchases, tierValue, &ShopIcon::tierValue);
    // Points into the vector itself, so changing purchases can leave it dangling.
    return icon == group->purchases.end() ? nullptr : &*icon;
}

REGISTER_ASSET(ShopItemsData)

}  // namespace driftline

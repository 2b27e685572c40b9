/*
 * Holds the orders for gear lists, each a type with a static Compare that SortGear takes as its
 * template argument.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <tuple>

#include "frontend/gear/EquipData.h"

namespace driftline {

/// By unlock points, then price, then id.
struct GearUnlockOrder {
    // Price counts only between equal points: 0 points at price 500 comes before 10 points at
    // price 100.
    static std::strong_ordering Compare(const EquipData& x, const EquipData& y) {
        return std::tie(x.unlockPoints, x.price, x.id) <=> std::tie(y.unlockPoints, y.price, y.id);
    }
};

/// By id.
struct GearEntryOrder {
    static std::strong_ordering Compare(const EquipData& x, const EquipData& y) { return x.id <=> y.id; }
};

template <class Order, class Item>
GearList<Item>& SortGear(GearList<Item>& list) {
    // Stable, so items that compare equal keep their places.
    std::ranges::stable_sort(list, [](const auto& x, const auto& y) { return Order::Compare(*x, *y) < 0; });
    return list;
}

}  // namespace driftline

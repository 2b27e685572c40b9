/*
 * Keeps the player's gear, the locks on it and the list of shop products. The locks are a list of
 * names with a flag, built from the gear catalogue by price and then overlaid with the saved
 * flags. The catalogue in turn asks HasItem through a callback, so that list is the one source for
 * what is locked. GetSurfer ties the look kept here to the model in the scene.
 */
#include <algorithm>

#include "engine/scene/Scenes.h"
#include "frontend/character/CharacterVisuals.h"
#include "frontend/gear/GearGroupData.h"
#include "run/hub/GameManager.h"
#include "services/network/NetworkManager.h"
#include "surfer/control/SurfControllerNew.h"

namespace driftline {
namespace {

// Items priced 0 or 1 start unlocked; from 2 up they start locked.
constexpr int kLowestLockedPrice = 2;

}  // namespace

void GameManager::SetupGear() {
    if (!gearData) return;
    malePrefs = gearData->DefaultLook(true);
    femalePrefs = gearData->DefaultLook(false);
    // Asked at each query, so an item added later shows as unlocked without another setup. A name
    // that isn't in the list counts as locked.
    gearData->isLocked = {this, [](const std::string& itemName) { return !HasItem(itemName); }};
    SetupUnlockablesProgress();
}

// The locks are rebuilt from the catalogue before the saved flags go in. So an item the save
// doesn't know keeps its default by price, and a saved item that left the catalogue is dropped.
void GameManager::RestoreGear(const GameManagerSaveData& record) {
    if (!gearData) return;
    malePrefs.SetSaveData(record.malePrefs, *gearData);
    femalePrefs.SetSaveData(record.femalePrefs, *gearData);
    SetupUnlockablesProgress();
    for (const UnlockableState& saved : record.unlockableStates) {
        if (UnlockableState* state = GetUnlockableState(saved.name)) state->unlocked = saved.unlocked;
    }
}

void GameManager::SetupUnlockablesProgress() {
    unlockableStates.clear();
    if (!gearData) return;
    for (const EquipData* item : gearData->GetAllItems()) {
        unlockableStates.push_back({item->gearName, item->price < kLowestLockedPrice});
    }
}

GameManager::UnlockableState* GameManager::GetUnlockableState(std::string_view name) {
    const auto found = std::ranges::find(unlockableStates, name, &UnlockableState::name);
    return found == unlockableStates.end() ? nullptr : &*found;
}

void GameManager::AddItem(std::string_view itemName) {
    if (UnlockableState* state = instance_ ? instance_->GetUnlockableState(itemName) : nullptr) state->unlocked = true;
}

bool GameManager::HasItem(std::string_view itemName) {
    const UnlockableState* state = instance_ ? instance_->GetUnlockableState(itemName) : nullptr;
    return state && state->unlocked;
}

std::vector<ShopItemData> GameManager::GetAllShopItemsData() const {
    std::vector<ShopItemData> items;
    const NetworkManager* network = NetworkManager::Instance();
    if (!network) return items;
    for (const ShopProduct& product : network->shopProducts) {
        items.push_back({.index = static_cast<int>(items.size()),
                         .price = product.price,
                         .priceString = product.priceString,
                         .displayName = product.title,
                         .currencyReward = product.coins,
                         .description = product.description});
    }
    // Cheapest first; entries that give the same keep the service's order.
    std::ranges::stable_sort(items, {}, &ShopItemData::currencyReward);
    // The indices given above followed the service's order, so they are numbered again to match
    // the sorted list.
    for (size_t i = 0; i < items.size(); ++i) items[i].index = static_cast<int>(i);
    return items;
}

CharacterVisuals* GameManager::GetSurfer() {
    if (surfer_) return surfer_;
    // A run may hold a ghost too: the player is the one with a controller.
    SurfControllerNew* player = Scenes::FindComponent<SurfControllerNew>();
    surfer_ = (player ? player->Object() : Scenes::Root()).GetComponentInChildren<CharacterVisuals>();
    // Binds the method rather than one of the two looks, so that a later change of isMale is
    // followed.
    if (surfer_) surfer_->playerPrefs = {this, &GameManager::PlayerPrefs};
    return surfer_;
}

}  // namespace driftline

/*
 * Answers queries on the catalogue with sorted listings and lookups of single items. The GetAll
 * listings, apart from GetAllItems, sort the stored list itself and then copy out raw pointers, so
 * the catalogue keeps ownership and the pointers last only as long as its items. The const lookups
 * sort nothing and search in whatever order the last sort left, which matters when two items
 * match.
 */
#include "frontend/gear/GearGroupData.h"

#include <limits>
#include <ranges>

#include "engine/render/Texture.h"
#include "framework/math/ColorExtension.h"
#include "frontend/gear/GearOrder.h"

namespace driftline {
namespace {

using Items = GearGroupData::Items;

void Append(Items& items, const auto& list) {
    for (const auto& item : list) items.push_back(item.get());
}

template <class Order>
Items Listing(auto& list) {
    Items items;
    Append(items, SortGear<Order>(list));
    return items;
}

// Only isMale counts: an item with both isMale and isFemale set is listed for men and not for
// women. The filter works on a copy of the pointers, so the stored list keeps its items.
Items OfGender(Items items, bool isMale) {
    std::erase_if(items, [&](const EquipData* item) { return item->isMale != isMale; });
    return items;
}

// The list may hold unique_ptr or raw pointers. `&**found` is the address of the item, not of the
// list's slot, so the result outlives a temporary list.
auto* First(const auto& list, const auto& matches) {
    const auto found = std::ranges::find_if(list, [&](const auto& item) { return matches(*item); });
    return found == list.end() ? nullptr : &**found;
}

// With ids 0, 1 and 1, a search for 1 finds the third item.
auto* LastWithId(const auto& list, int id) {
    return First(list | std::views::reverse, [&](const EquipData& item) { return item.id == id; });
}

}  // namespace

// Returns a pointer to the member rather than to a list, so const and non-const methods can share
// it through `this->*list`. Both tee types map to shirts; a type without a list gives null, which
// callers must test.
GearGroupData::ClothingList GearGroupData::ClothingOf(GearType gearType) {
    switch (gearType) {
        case GearType::SHORTS: return &GearGroupData::shorts;
        case GearType::BIKINI: return &GearGroupData::bikinis;
        case GearType::BATHING_SUIT: return &GearGroupData::bathingSuits;
        case GearType::WETSUIT: return &GearGroupData::wetsuits;
        case GearType::TEE_AND_SHORTS:
        case GearType::TEE_AND_BIKINI: return &GearGroupData::shirts;
        default: return nullptr;
    }
}

Items GearGroupData::GetAllGearGroup(GearType gearType, bool isMale) {
    const ClothingList list = ClothingOf(gearType);
    return list ? OfGender(Listing<GearUnlockOrder>(this->*list), isMale) : Items{};
}

Items GearGroupData::GetAllBoardTypes() {
    return Listing<GearEntryOrder>(boardTypes);
}

Items GearGroupData::GetAllBoards() {
    Items items = Listing<GearEntryOrder>(boards);
    // GetAllGearGroup has no such filter, so a clothing entry marked kHidden stays listed.
    std::erase_if(items, [&](const EquipData* board) {
        return board->unlockPoints == EquipData::kHidden && !IsAvailable(board);
    });
    return items;
}

Items GearGroupData::GetAllBoardDesigns() {
    return Listing<GearUnlockOrder>(boardsDesigns);
}

Items GearGroupData::GetAllFinSetups() {
    return Listing<GearUnlockOrder>(finSetups);
}

Items GearGroupData::GetAllHairStyles(bool isMale) {
    return OfGender(Listing<GearEntryOrder>(hair), isMale);
}

Items GearGroupData::GetAllHairColors() {
    return Listing<GearEntryOrder>(hairColors);
}

Items GearGroupData::GetAllSkinColors() {
    return Listing<GearEntryOrder>(skinColors);
}

Items GearGroupData::GetAllGenders() {
    return Listing<GearUnlockOrder>(genders);
}

Items GearGroupData::GetAllItems() const {
    Items items;
    const auto appendAll = [&](const auto&... lists) { (Append(items, lists), ...); };
    // Board types, board designs and fin setups are left out, so GetItem and SetPrice cannot reach
    // them. If two items share a gearName, the one in the earlier list here wins.
    appendAll(shorts, shirts, bikinis, bathingSuits, wetsuits, boards, hair, hairColors, genders, skinColors);
    return items;
}

// Without useId this matches the place an item had when last shown. Every index starts at 0, so in
// a group not yet shown 0 finds its first item and 1 finds none.
EquipData* GearGroupData::GetGearGroup(GearType gearType, bool isMale, int index, bool useId) {
    return First(GetAllGearGroup(gearType, isMale),
                 [&](const EquipData& item) { return (useId ? item.id : item.index) == index; });
}

EquipData* GearGroupData::GetItem(std::string_view itemName) const {
    return First(GetAllItems(), [&](const EquipData& item) { return item.gearName == itemName; });
}

void GearGroupData::SetPrice(std::string_view itemName, int cost) {
    if (EquipData* item = GetItem(itemName)) item->price = cost;
}

GearBoardTypeData* GearGroupData::GetBoardType(CharacterPrefs::BoardType type, CharacterPrefs::BoardShape shape) const {
    return First(boardTypes,
                 [&](const GearBoardTypeData& each) { return each.boardType == type && each.boardShape == shape; });
}

HairData* GearGroupData::GetHairStyle(bool isMale, int index) const {
    return First(hair, [&](const HairData& style) { return style.isMale == isMale && style.hairIndex == index; });
}

ElementColorData* GearGroupData::GetClosestColor(const GearList<ElementColorData>& colors, Color color) {
    ElementColorData* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& entry : colors) {
        const float distance = ColorExtension::Magnitude(color - entry->color);
        // The strict comparison keeps the earlier entry on a tie: of distances 0.5, 0.2 and 0.2
        // the second wins. An empty list leaves best null.
        if (distance < bestDistance) {
            best = entry.get();
            bestDistance = distance;
        }
    }
    return best;
}

AssetRef<Texture> GearGroupData::GetSkinColorTextureByTextureName(std::string_view textureName) const {
    const ElementColorData* skin = First(skinColors, [&](const ElementColorData& each) {
        // A tone may have no texture, so the reference is tested before its name is read.
        return each.skinTexture && each.skinTexture->name == textureName;
    });
    return skin ? skin->skinTexture : nullptr;
}

GearData* GearGroupData::GetGear(GearType gearType, int gearID) const {
    const ClothingList list = ClothingOf(gearType);
    return list ? LastWithId(this->*list, gearID) : nullptr;
}

// The first board with the id wins here, where GetGear, GetBoardDesign and GetFinSetup take the
// last match.
BoardData* GearGroupData::GetBoard(int boardID) const {
    return First(boards, [&](const BoardData& board) { return board.id == boardID; });
}

GearBoardDesignData* GearGroupData::GetBoardDesign(int gearID) const {
    return LastWithId(boardsDesigns, gearID);
}

GearFinSetup* GearGroupData::GetFinSetup(int finID) const {
    return LastWithId(finSetups, finID);
}

}  // namespace driftline

/*
 * Builds and maintains the catalogue's lists: adding items, renumbering their ids and sorting
 * them. Each Add and Reset method pairs a list with its own id counter and a preset, so both
 * methods of a list must name the same counter and preset. Ids are counted per list, so a shirt
 * and a board may share one. Sorting alone leaves ids untouched; the Reset methods rewrite them in
 * list order.
 */
#include "frontend/gear/GearGroupData.h"
#include "frontend/gear/GearOrder.h"

namespace driftline {
namespace {

using enum CharacterPrefs::GearType;

// Presets: what every item of a list has in common.
auto Clothing(CharacterPrefs::GearType gearType) {
    return [gearType](GearData& item) { item.gearType = gearType; };
}
// isHair starts out true, so skin tones have to clear it, while hair colours can use Plain.
void Skin(ElementColorData& item) {
    item.isHair = false;
}
void Plain(EquipData&) {}

// The id comes from the counter, not from the list's size: after ids 0 to 2, the next is 3 even if
// an item was removed. The list owns the item through a unique_ptr, so the returned reference
// stays good when the vector grows.
template <class Item>
Item& Add(GearList<Item>& list, int& nextId, const auto& preset) {
    Item& item = *list.emplace_back(std::make_unique<Item>());
    item.id = nextId++;
    preset(item);
    return item;
}

// Closes gaps: ids 0, 3 and 7 become 0, 1 and 2, and the counter ends at 3, ready for Add. An id
// stored elsewhere may name a different item afterwards. The preset runs again, so a clothing
// item's gearType is set back to that of its list.
void Renumber(auto& list, int& nextId, const auto& preset) {
    nextId = 0;
    for (auto& item : list) {
        item->id = nextId++;
        preset(*item);
    }
}

}  // namespace

// clang-format off
GearData& GearGroupData::AddShorts() { return Add(shorts, shortsNextAvailableIndex, Clothing(SHORTS)); }
GearData& GearGroupData::AddShirt() { return Add(shirts, shirtsNextAvailableIndex, Clothing(TEE_AND_SHORTS)); }
GearData& GearGroupData::AddBikini() { return Add(bikinis, bikinisNextAvailableIndex, Clothing(BIKINI)); }
GearData& GearGroupData::AddBathingSuit() { return Add(bathingSuits, bathingNextAvailableIndex, Clothing(BATHING_SUIT)); }
GearData& GearGroupData::AddWetsuit() { return Add(wetsuits, wetsuitsNextAvailableIndex, Clothing(WETSUIT)); }
GearBoardTypeData& GearGroupData::AddBoardType() { return Add(boardTypes, boardTypeNextAvailableIndex, Plain); }
GearBoardDesignData& GearGroupData::AddBoardDesign() { return Add(boardsDesigns, boardDesignNextAvailableIndex, Plain); }
GearFinSetup& GearGroupData::AddFin() { return Add(finSetups, finNextAvailableIndex, Plain); }
BoardData& GearGroupData::AddBoard() { return Add(boards, boardNextAvailableIndex, Plain); }
HairData& GearGroupData::AddHair() { return Add(hair, hairNextAvailableIndex, Plain); }
ElementColorData& GearGroupData::AddHairColor() { return Add(hairColors, hairColorsNextAvailableIndex, Plain); }
ElementColorData& GearGroupData::AddSkinColor() { return Add(skinColors, skinColorsNextAvailableIndex, Skin); }
GearData& GearGroupData::AddGender() { return Add(genders, gendersNextAvailableIndex, Plain); }

void GearGroupData::ResetShortIds() { Renumber(shorts, shortsNextAvailableIndex, Clothing(SHORTS)); }
void GearGroupData::ResetShirtIds() { Renumber(shirts, shirtsNextAvailableIndex, Clothing(TEE_AND_SHORTS)); }
void GearGroupData::ResetBikiniIds() { Renumber(bikinis, bikinisNextAvailableIndex, Clothing(BIKINI)); }
void GearGroupData::ResetBathingSuitIds() { Renumber(bathingSuits, bathingNextAvailableIndex, Clothing(BATHING_SUIT)); }
void GearGroupData::ResetWetsuitIds() { Renumber(wetsuits, wetsuitsNextAvailableIndex, Clothing(WETSUIT)); }
void GearGroupData::ResetBoardTypeIds() { Renumber(boardTypes, boardTypeNextAvailableIndex, Plain); }
void GearGroupData::ResetBoardDesignIds() { Renumber(boardsDesigns, boardDesignNextAvailableIndex, Plain); }
void GearGroupData::ResetFinIds() { Renumber(finSetups, finNextAvailableIndex, Plain); }
// Boards alone are sorted before they are numbered, so their ids follow GearUnlockOrder; the other
// lists are numbered as they stand.
void GearGroupData::ResetBoardIds() { Renumber(SortGear<GearUnlockOrder>(boards), boardNextAvailableIndex, Plain); }
void GearGroupData::ResetHairIds() { Renumber(hair, hairNextAvailableIndex, Plain); }
void GearGroupData::ResetHairColorIds() { Renumber(hairColors, hairColorsNextAvailableIndex, Plain); }
void GearGroupData::ResetSkinColorIds() { Renumber(skinColors, skinColorsNextAvailableIndex, Skin); }
void GearGroupData::ResetGenderIds() { Renumber(genders, gendersNextAvailableIndex, Plain); }
// clang-format on

template <class Order>
void GearGroupData::SortAllButBoards() {
    // The fold sorts one list after another, as they hold different item types and cannot share a
    // loop.
    const auto sortAll = [](auto&... lists) { (SortGear<Order>(lists), ...); };
    sortAll(shorts, shirts, bikinis, bathingSuits, wetsuits, boardTypes, boardsDesigns, finSetups, hair, hairColors,
            skinColors, genders);
}

void GearGroupData::Reorder() {
    SortAllButBoards<GearUnlockOrder>();
    SortGear<GearUnlockOrder>(boards);
}

// Boards keep their present order here, unlike in Reorder.
void GearGroupData::ReorderByID() {
    SortAllButBoards<GearEntryOrder>();
}

void GearGroupData::UpdateReferences() {
    for (auto& board : boards) board->SetReference(*this);
}

}  // namespace driftline

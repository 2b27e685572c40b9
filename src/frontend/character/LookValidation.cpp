/*
 * Brings a look into line with what the player has, editing it in place. Hair goes first, then the
 * bottom and the tee of the outfit, and each falls back to the first available item of its type.
 * The board is settled as well, but handed back instead of written, so the caller can build one
 * board while the look still names another.
 */
#include "frontend/character/LookValidation.h"

#include <algorithm>

#include "frontend/character/Outfit.h"

namespace driftline {
namespace {

using GearType = CharacterPrefs::GearType;

/// `chosen` when it is available, else the first available of `items`, which are all of that type.
template <class Item>
const Item* Settle(const GearGroupData& gear, const Item* chosen, const GearGroupData::Items& items) {
    if (gear.IsAvailable(chosen)) return chosen;
    const auto found = std::ranges::find_if(items, [&](const EquipData* item) { return gear.IsAvailable(item); });
    return found == items.end() ? nullptr : static_cast<const Item*>(*found);
}

void ValidateHair(CharacterPrefs& look, GearGroupData& gear) {
    const HairData* style = gear.GetHairStyle(look.isMale, look.hairType);
    if (const HairData* owned = Settle(gear, style, gear.GetAllHairStyles(look.isMale)))
        look.hairType = owned->hairIndex;

    const ElementColorData* nearest = gear.GetHairColor(look.hairColor);
    // Only a replacement is written back, so an available match leaves the look's own colour
    // untouched.
    const ElementColorData* owned = Settle(gear, nearest, gear.GetAllHairColors());
    if (owned && owned != nearest) look.hairColor = owned->color;
}

void ValidateGear(GearGroupData& gear, GearType kind, bool isMale, int& id) {
    const EquipData* chosen = gear.GetGearGroup(kind, isMale, id, true);
    if (const EquipData* owned = Settle(gear, chosen, gear.GetAllGearGroup(kind, isMale))) id = owned->id;
}

void ValidateOutfit(CharacterPrefs& look, GearGroupData& gear) {
    const std::optional<Outfit> outfit = Outfit::Of(look);
    if (!outfit) return;
    // Checks the bottom that this outfit wears; ids kept for other kinds of outfit aren't looked
    // at.
    ValidateGear(gear, outfit->bottom, look.isMale, look.*outfit->bottomId);
    if (!outfit->hasTee) return;
    const int chosenTee = look.tShirt;
    ValidateGear(gear, look.gearType, look.isMale, look.tShirt);
    // A man whose tee had to be replaced goes without one. If tee 7 isn't available and 2 is the
    // first that is, `tShirt` becomes 2 and the kind SHORTS, while a woman stays in TEE_AND_BIKINI
    // and wears tee 2.
    if (look.isMale && look.tShirt != chosenTee) look.gearType = GearType::SHORTS;
}

}  // namespace

const BoardData* ValidateEquippedGear(CharacterPrefs& look, GearGroupData& gear) {
    ValidateHair(look, gear);
    ValidateOutfit(look, gear);
    const BoardData* board = gear.GetBoard(look.boardID);
    return Settle(gear, board, gear.GetAllBoards());
}

}  // namespace driftline

/*
 * Repairs a look one field at a time, taking the default look of the same sex for what does not
 * check out. Hair, hair colour, skin and board stand alone, while the clothes depend on each other
 * and so are settled together in CompleteOutfit.
 */
#include <algorithm>

#include "frontend/character/Outfit.h"
#include "frontend/gear/GearGroupData.h"

namespace driftline {
namespace {

// An alpha of 0 counts as no colour, and a NaN channel fails too, since its comparisons are false.
bool IsHairColor(Color color) {
    return color.a > 0 && std::ranges::all_of(std::initializer_list{color.r, color.g, color.b, color.a},
                                              [](float channel) { return channel >= 0 && channel <= 1; });
}

// The outfit type is settled first, because it decides which field of the look holds the id of the
// bottom.
void CompleteOutfit(const GearGroupData& gear, const CharacterPrefs& fallback, CharacterPrefs& look) {
    if (!Outfit::Of(look)) look.gearType = fallback.gearType;
    const std::optional<Outfit> outfit = Outfit::Of(look);
    if (!outfit) return;

    const GearData* bottom = gear.GetGear(outfit->bottom, look.*outfit->bottomId);
    // An id that exists is still replaced if the item has no texture for this sex.
    if (!bottom || !bottom->TextureFor(look.isMale)) look.*outfit->bottomId = fallback.*outfit->bottomId;

    // Asked twice: first to try the default tee, then, if this outfit's list lacks that one too,
    // to fall back to wearing the bottom alone.
    const auto lacksTee = [&] { return outfit->hasTee && !gear.GetGear(look.gearType, look.tShirt); };
    if (lacksTee()) look.tShirt = fallback.tShirt;
    if (lacksTee()) look.gearType = outfit->bottom;
}

}  // namespace

CharacterPrefs GearGroupData::CompleteLook(CharacterPrefs look) const {
    const CharacterPrefs& fallback = DefaultLook(look.isMale);
    if (!GetHairStyle(look.isMale, look.hairType)) look.hairType = fallback.hairType;
    if (!IsHairColor(look.hairColor)) look.hairColor = fallback.hairColor;
    if (!look.skinTexture) look.skinTexture = fallback.skinTexture;
    if (!GetBoard(look.boardID)) look.boardID = fallback.boardID;
    CompleteOutfit(*this, fallback, look);
    return look;
}

}  // namespace driftline

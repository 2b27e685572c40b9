/*
 * Maps a gender and an outfit kind to its bottom, the look's field with that bottom's id, and
 * whether a tee belongs to it.
 */
#include "frontend/character/Outfit.h"

namespace driftline {

std::optional<Outfit> Outfit::Of(bool isMale, CharacterPrefs::GearType kind) {
    using enum CharacterPrefs::GearType;
    if (kind == WETSUIT) return Outfit{WETSUIT, &CharacterPrefs::wetsuit, false};
    if (isMale) {
        // Both kinds share the `shorts` id; only TEE_AND_SHORTS adds the tee.
        if (kind == SHORTS || kind == TEE_AND_SHORTS) return Outfit{SHORTS, &CharacterPrefs::shorts, kind != SHORTS};
    } else {
        if (kind == BIKINI || kind == TEE_AND_BIKINI) return Outfit{BIKINI, &CharacterPrefs::bikini, kind != BIKINI};
        if (kind == BATHING_SUIT) return Outfit{BATHING_SUIT, &CharacterPrefs::bathingSuit, false};
    }
    return std::nullopt;
}

}  // namespace driftline

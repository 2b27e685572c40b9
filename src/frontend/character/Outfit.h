#pragma once

#include <optional>

#include "frontend/character/CharacterPrefs.h"

namespace driftline {

/// What one gender's outfit kind is made of.
struct Outfit {
    CharacterPrefs::GearType bottom;  ///< The kind of item that chooses the body model.
    int CharacterPrefs::*bottomId;
    bool hasTee;

    /// None when the kind is not one of that gender's.
    static std::optional<Outfit> Of(bool isMale, CharacterPrefs::GearType kind);
    static std::optional<Outfit> Of(const CharacterPrefs& look) { return Of(look.isMale, look.gearType); }
};

}  // namespace driftline

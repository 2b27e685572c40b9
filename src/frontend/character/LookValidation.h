#pragma once

#include "frontend/gear/GearGroupData.h"

namespace driftline {

/// Replaces the hair and the clothes that the player doesn't own by the first that they do; with no replacement, a
/// choice stays. Returns the board to build, or null, and leaves the chosen board's id alone.
const BoardData* ValidateEquippedGear(CharacterPrefs& look, GearGroupData& gear);

}  // namespace driftline

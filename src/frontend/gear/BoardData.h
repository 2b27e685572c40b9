#pragma once

#include "frontend/gear/EquipData.h"

namespace driftline {

class GearGroupData;

struct GearBoardTypeData : EquipData {
    CharacterPrefs::BoardType boardType{};
    CharacterPrefs::BoardShape boardShape{};
    Stats boardStats;
    REFLECT_DERIVED(GearBoardTypeData, EquipData, boardType, boardShape, boardStats)
};

/// A deck graphic. Its stats never count.
struct GearBoardDesignData : EquipData {
    Stats boardStats;
    REFLECT_DERIVED(GearBoardDesignData, EquipData, boardStats)
};

struct GearFinSetup : EquipData {
    bool fin1 = false, fin2 = false, fin3 = false;
    Stats stats;
    REFLECT_DERIVED(GearFinSetup, EquipData, fin1, fin2, fin3, stats)
};

/// A board put together from a type, a design and fins, which its catalogue owns.
struct BoardData : EquipData {
    GearGroupData* groupData = nullptr;
    Stats addedStats;
    const GearBoardTypeData* boardType = nullptr;
    const GearBoardDesignData* boardDesign = nullptr;
    const GearFinSetup* finSetup = nullptr;
    REFLECT_DERIVED(BoardData, EquipData, addedStats)

    /// The sum of its own, its type's and its fins', each held to 0..10.
    Stats BoardStats() const;
    void SetReference(GearGroupData& catalogue) { groupData = &catalogue; }
};

}  // namespace driftline

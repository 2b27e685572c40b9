#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "frontend/character/CharacterPrefs.h"
#include "frontend/gear/BoardData.h"
#include "frontend/gear/EquipData.h"

namespace driftline {

class DataReader;

/// The catalogue of everything a surfer can wear or ride. Items never move or go, so pointers to them last as long as
/// the catalogue. Look-ups give null when nothing matches.
class GearGroupData : public Asset {
public:
    using Items = std::vector<EquipData*>;
    using GearType = CharacterPrefs::GearType;

    // Each list, and the id that the next item added to it gets.
    GearList<GearData> shorts;
    int shortsNextAvailableIndex = 0;
    GearList<GearData> shirts;
    int shirtsNextAvailableIndex = 0;
    GearList<GearData> bikinis;
    int bikinisNextAvailableIndex = 0;
    GearList<GearData> bathingSuits;
    int bathingNextAvailableIndex = 0;
    GearList<GearData> wetsuits;
    int wetsuitsNextAvailableIndex = 0;
    GearList<GearBoardTypeData> boardTypes;
    int boardTypeNextAvailableIndex = 0;
    GearList<GearBoardDesignData> boardsDesigns;
    int boardDesignNextAvailableIndex = 0;
    GearList<GearFinSetup> finSetups;
    int finNextAvailableIndex = 0;
    GearList<BoardData> boards;
    int boardNextAvailableIndex = 0;
    GearList<HairData> hair;
    int hairNextAvailableIndex = 0;
    GearList<ElementColorData> hairColors;
    int hairColorsNextAvailableIndex = 0;
    GearList<ElementColorData> skinColors;
    int skinColorsNextAvailableIndex = 0;
    GearList<GearData> genders;
    int gendersNextAvailableIndex = 0;

    CharacterPrefs defaultMale;
    CharacterPrefs defaultFemale;

    /// Says, by its name, whether the player has yet to get an item. While unset, nothing is locked.
    Callback<bool(const std::string&)> isLocked;

    bool IsAvailable(const EquipData* item) const { return item && !(isLocked && isLocked(item->gearName)); }

    const CharacterPrefs& DefaultLook(bool isMale) const { return isMale ? defaultMale : defaultFemale; }
    /// `look` with the default look's value wherever it names something that the catalogue lacks, so that it always
    /// builds a whole surfer. Other players' looks can hold anything.
    CharacterPrefs CompleteLook(CharacterPrefs look) const;

    // Listings. Each first sorts its list in place.
    Items GetAllGearGroup(GearType gearType, bool isMale);
    Items GetAllBoardTypes();
    /// Leaves out the hidden boards that the player does not own.
    Items GetAllBoards();
    Items GetAllBoardDesigns();
    Items GetAllFinSetups();
    Items GetAllHairStyles(bool isMale);
    Items GetAllHairColors();
    Items GetAllSkinColors();
    Items GetAllGenders();
    /// Everything that can be owned, unsorted: all but the parts of boards.
    Items GetAllItems() const;

    /// `index` is the item's id when `useId` is set, and else its place in the gear list that last showed it.
    EquipData* GetGearGroup(GearType gearType, bool isMale, int index, bool useId);
    EquipData* GetItem(std::string_view itemName) const;
    void SetPrice(std::string_view itemName, int cost);
    GearBoardTypeData* GetBoardType(CharacterPrefs::BoardType type, CharacterPrefs::BoardShape shape) const;
    HairData* GetHairStyle(bool isMale, int index) const;
    ElementColorData* GetHairColor(Color color) const { return GetClosestColor(hairColors, color); }
    static ElementColorData* GetClosestColor(const GearList<ElementColorData>& colors, Color color);
    AssetRef<Texture> GetSkinColorTextureByTextureName(std::string_view textureName) const;
    GearData* GetGear(GearType gearType, int gearID) const;
    BoardData* GetBoard(int boardID) const;
    GearBoardDesignData* GetBoardDesign(int gearID) const;
    GearFinSetup* GetFinSetup(int finID) const;

    // Authoring. Add appends an item with the list's next id; Reset renumbers the list from 0.
    GearData& AddShorts();
    GearData& AddShirt();
    GearData& AddBikini();
    GearData& AddBathingSuit();
    GearData& AddWetsuit();
    GearBoardTypeData& AddBoardType();
    GearBoardDesignData& AddBoardDesign();
    GearFinSetup& AddFin();
    BoardData& AddBoard();
    HairData& AddHair();
    ElementColorData& AddHairColor();
    ElementColorData& AddSkinColor();
    GearData& AddGender();
    void ResetShortIds();
    void ResetShirtIds();
    void ResetBikiniIds();
    void ResetBathingSuitIds();
    void ResetWetsuitIds();
    void ResetBoardTypeIds();
    void ResetBoardDesignIds();
    void ResetFinIds();
    /// Sorts the boards by unlock order first.
    void ResetBoardIds();
    void ResetHairIds();
    void ResetHairColorIds();
    void ResetSkinColorIds();
    void ResetGenderIds();
    /// Sorts every list by unlock order.
    void Reorder();
    /// Sorts every list but `boards` by id.
    void ReorderByID();
    void UpdateReferences();

private:
    using ClothingList = GearList<GearData> GearGroupData::*;

    /// Null for a value that is no outfit.
    static ClothingList ClothingOf(GearType gearType);
    template <class Order>
    void SortAllButBoards();
};

void ReadValue(const DataReader& data, GearGroupData& gear);

}  // namespace driftline

/*
 * Fills the catalogue from its data file. Each list is read in turn: an Add method appends an
 * item, then the item's fields are read into it. Boards point at their parts, so the lists of
 * parts have to be filled before the boards are read. The default looks and UpdateReferences come
 * last, once every list is complete.
 */
#include "engine/assets/RegisterAsset.h"
#include "engine/render/Sprite.h"
#include "frontend/gear/GearGroupData.h"

namespace driftline {
namespace {

// Serves the items that are plain sets of fields. For boards the overload below wins, as a
// non-template is preferred over an equally good template.
template <class Item>
void ReadItem(const DataReader& data, const GearGroupData&, Item& item) {
    ReadFields(data, item);
}

/// A board names its parts by their ids.
void ReadItem(const DataReader& data, const GearGroupData& gear, BoardData& board) {
    // The three part keys are let through here and resolved below; a key that is neither a part
    // nor a field of the board is an error.
    data.ForEachMember([&](const std::string& key, const DataReader& member) {
        const bool isPart = key == "boardType" || key == "boardDesign" || key == "finSetup";
        if (!isPart && !ReadField(key, member, board)) member.Fail("unknown field");
    });
    // Searched by hand because GetBoardType looks up by type and shape, not by id.
    for (const auto& type : gear.boardTypes) {
        if (type->id == data.Member("boardType").Int()) board.boardType = type.get();
    }
    board.boardDesign = gear.GetBoardDesign(data.Member("boardDesign").Int());
    board.finSetup = gear.GetFinSetup(data.Member("finSetup").Int());
    if (!board.boardType || !board.boardDesign || !board.finSetup) data.Fail("the catalogue lacks one of its parts");
}

}  // namespace

void ReadValue(const DataReader& data, GearGroupData& gear) {
    const auto readList = [&](std::string_view key, auto add) {
        // A list missing from the data is skipped without an error and gains no items.
        const auto list = data.FindMember(key);
        for (std::size_t i = 0; list && i < list->Size(); ++i) ReadItem(list->At(i), gear, (gear.*add)());
    };
    readList("shorts", &GearGroupData::AddShorts);
    readList("shirts", &GearGroupData::AddShirt);
    readList("bikinis", &GearGroupData::AddBikini);
    readList("bathingSuits", &GearGroupData::AddBathingSuit);
    readList("wetsuits", &GearGroupData::AddWetsuit);
    readList("boardTypes", &GearGroupData::AddBoardType);
    readList("boardsDesigns", &GearGroupData::AddBoardDesign);
    readList("finSetups", &GearGroupData::AddFin);
    // Must stay after boardTypes, boardsDesigns and finSetups, or the part look-ups would find
    // nothing and fail.
    readList("boards", &GearGroupData::AddBoard);
    readList("hair", &GearGroupData::AddHair);
    readList("hairColors", &GearGroupData::AddHairColor);
    readList("skinColors", &GearGroupData::AddSkinColor);
    readList("genders", &GearGroupData::AddGender);
    ReadData(data.Member("defaultMale"), gear.defaultMale);
    ReadData(data.Member("defaultFemale"), gear.defaultFemale);
    gear.UpdateReferences();
}

REGISTER_ASSET(GearGroupData)

}  // namespace driftline

#pragma once

#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "framework/save/SaveData.h"

namespace driftline {

class GearGroupData;
class Texture;

/// The choices that make up one surfer's look.
class CharacterPrefs {
public:
    enum class GearType { TEE_AND_SHORTS, SHORTS, TEE_AND_BIKINI, BIKINI, BATHING_SUIT, WETSUIT, NONE = -100 };
    REFLECT_NESTED_ENUM(GearType, TEE_AND_SHORTS, SHORTS, TEE_AND_BIKINI, BIKINI, BATHING_SUIT, WETSUIT, NONE)
    enum class BoardType { FUN_BOARD = 0, HYBRID = 3, LONG_BOARD = 6, SHORT_BOARD = 9 };
    REFLECT_NESTED_ENUM(BoardType, FUN_BOARD, HYBRID, LONG_BOARD, SHORT_BOARD)
    enum class BoardShape { PIN, SQUARE, SQUASH, STRINGER, SWALLOW, ROUNDED };
    REFLECT_NESTED_ENUM(BoardShape, PIN, SQUARE, SQUASH, STRINGER, SWALLOW, ROUNDED)

    struct CharacterPrefsSaveData : SaveData {
        bool isMale = false;
        int hairType = 0;
        Color hairColor;
        std::string skinColorTextureName;
        GearType gearType{};
        int tShirt = 0, shorts = 0, wetsuit = 0, bikini = 0, bathingSuit = 0, boardID = 0;
        REFLECT(CharacterPrefsSaveData, isMale, hairType, hairColor, skinColorTextureName, gearType, tShirt, shorts,
                wetsuit, bikini, bathingSuit, boardID)
    };

    bool isMale = false;
    int hairType = 0;
    Color hairColor;
    AssetRef<Texture> skinTexture;
    GearType gearType = GearType::TEE_AND_SHORTS;
    /// Catalogue ids; a `tShirt` of -1 is no tee.
    int tShirt = 0, shorts = 0, wetsuit = 0, bikini = 0, bathingSuit = 0, boardID = 0;
    REFLECT(CharacterPrefs, isMale, hairType, hairColor, skinTexture, gearType, tShirt, shorts, wetsuit, bikini,
            bathingSuit, boardID)

    bool IsTshirt() const { return gearType == GearType::TEE_AND_SHORTS || gearType == GearType::TEE_AND_BIKINI; }
    bool IsShorts() const { return gearType == GearType::TEE_AND_SHORTS || gearType == GearType::SHORTS; }
    bool IsWetsuit() const { return gearType == GearType::WETSUIT; }
    bool IsBikini() const { return gearType == GearType::TEE_AND_BIKINI || gearType == GearType::BIKINI; }
    bool IsBathing() const { return gearType == GearType::BATHING_SUIT; }

    CharacterPrefsSaveData GetSaveData() const;
    void SetSaveData(const CharacterPrefsSaveData& saveData, const GearGroupData& gear);

    /// The text in which a look travels between players, without its first field (the player's gender).
    std::string GetDNA() const;
    /// Reads a whole text, first field included. A failure keeps the fields that were read before it.
    bool SetDNA(std::string_view dna, const GearGroupData& gear);

private:
    std::string SkinName() const;
};

}  // namespace driftline

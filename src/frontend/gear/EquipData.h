#pragma once

#include <vector>

#include "frontend/character/CharacterPrefs.h"

namespace driftline {

class Sprite;

/// What a board, or a part of one, adds to a surfer's abilities.
struct Stats {
    float balance = 0, speed = 0, air = 0, handling = 0;
    REFLECT(Stats, balance, speed, air, handling)
};

/// An item of the gear catalogue.
struct EquipData {
    /// As `unlockPoints`: the "no tee" entry, or a board that is not listed until it is owned.
    static constexpr int kHidden = -1;

    int id = 0;            ///< Within its own list.
    std::string gearName;  ///< The key of its unlock state and of its purchase.
    std::string displayName;
    std::string link;
    int unlockPoints = 0;
    int price = 0;  ///< Coins; below 2 it is free.
    bool isMale = false;
    AssetRef<Sprite> spriteMale;
    AssetRef<Texture> textureMale;
    bool isFemale = false;  ///< Chooses the icon; only `isMale` decides which lists show it.
    AssetRef<Sprite> spriteFemale;
    AssetRef<Texture> textureFemale;
    CharacterPrefs::GearType gearType = CharacterPrefs::GearType::NONE;
    int index = 0;  ///< Its place in the list that last showed it.
    bool gearEquiped = false;
    REFLECT(EquipData, id, gearName, displayName, link, unlockPoints, price, isMale, spriteMale, textureMale, isFemale,
            spriteFemale, textureFemale, gearType)

    virtual ~EquipData() = default;
    const AssetRef<Texture>& TextureFor(bool male) const { return male ? textureMale : textureFemale; }
};

template <class Item>
using GearList = std::vector<std::unique_ptr<Item>>;

/// A piece of clothing, or a gender.
struct GearData : EquipData {
    int modelType = 1;  ///< The body model, counted from 1; for a gender, 1 is male.
    REFLECT_DERIVED(GearData, EquipData, modelType)
};

struct HairData : EquipData {
    int hairIndex = 0;
    REFLECT_DERIVED(HairData, EquipData, hairIndex)
};

/// A hair colour or a skin tone.
struct ElementColorData : EquipData {
    Color color;
    AssetRef<Texture> skinTexture;
    bool isHair = true;
    REFLECT_DERIVED(ElementColorData, EquipData, color, skinTexture, isHair)
};

}  // namespace driftline

/*
 * Converts a look to and from two forms: a save record and a line of text with fields split by
 * '|'. Both store the skin as a texture name, which the gear data turns back into a texture.
 * CopyChoices carries the remaining fields of the record, while `kIds` sets the order of the item
 * ids in the text for writing and reading alike.
 */
#include "frontend/character/CharacterPrefs.h"

#include <fmt/format.h>

#include <charconv>
#include <ranges>

#include "engine/render/Texture.h"
#include "framework/math/ColorExtension.h"
#include "frontend/gear/GearGroupData.h"

namespace driftline {
namespace {

constexpr char kFallbackSkin[] = "skin_color_1";
constexpr std::size_t kDnaFields = 12;
// The six ids fill fields 6 to 11, `tShirt` first and `boardID` last. Reordering `kIds` changes
// the meaning of texts already written.
constexpr std::size_t kFirstIdField = 6;
constexpr int CharacterPrefs::*kIds[] = {&CharacterPrefs::tShirt,      &CharacterPrefs::shorts,
                                         &CharacterPrefs::wetsuit,     &CharacterPrefs::bikini,
                                         &CharacterPrefs::bathingSuit, &CharacterPrefs::boardID};

/// At least two digits, after any sign.
std::string Padded(int number) {
    // The width includes the sign, hence 3 for negatives: 7 gives "07", -1 gives "-01" and 123
    // stays "123".
    return fmt::format("{:0{}}", number, number < 0 ? 3 : 2);
}

// The whole text must be a number: "07" gives 7, while "7a" or an empty field gives 0 and false.
bool ParseOrZero(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    const bool parsed = error == std::errc{} && end == text.end();
    if (!parsed) number = 0;
    return parsed;
}

/// Between a look and its save record: everything but the skin.
void CopyChoices(const auto& from, auto& to) {
    // The same list ties both sides, so a choice missing here is neither saved nor restored.
    const auto choices = [](auto& x) {
        return std::tie(x.isMale, x.hairType, x.hairColor, x.gearType, x.tShirt, x.shorts, x.wetsuit, x.bikini,
                        x.bathingSuit, x.boardID);
    };
    choices(to) = choices(from);
}

}  // namespace

std::string CharacterPrefs::SkinName() const {
    return skinTexture ? skinTexture->name : kFallbackSkin;
}

CharacterPrefs::CharacterPrefsSaveData CharacterPrefs::GetSaveData() const {
    CharacterPrefsSaveData saveData;
    CopyChoices(*this, saveData);
    saveData.skinColorTextureName = SkinName();
    return saveData;
}

void CharacterPrefs::SetSaveData(const CharacterPrefsSaveData& saveData, const GearGroupData& gear) {
    CopyChoices(saveData, *this);
    skinTexture = gear.GetSkinColorTextureByTextureName(saveData.skinColorTextureName);
}

std::string CharacterPrefs::GetDNA() const {
    std::string dna = fmt::format("{:d}|{}|RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})|{}|{}", isMale, Padded(hairType),
                                  hairColor.r, hairColor.g, hairColor.b, hairColor.a, SkinName(), EnumName(gearType));
    for (const auto id : kIds) dna += '|' + Padded(this->*id);
    return dna;
}

// Fields are applied as they are read, so a false result can leave the look partly changed. Only a
// text with too few fields is refused before anything is touched.
bool CharacterPrefs::SetDNA(std::string_view dna, const GearGroupData& gear) {
    std::vector<std::string_view> fields;
    for (const auto field : std::views::split(dna, '|')) fields.emplace_back(field.begin(), field.end());
    if (fields.size() < kDnaFields) return false;

    isMale = fields[1] == "1";
    if (!ParseOrZero(fields[2], hairType) || !ColorExtension::TryParse(hairColor, fields[3])) return false;
    skinTexture = gear.GetSkinColorTextureByTextureName(fields[4]);
    if (!skinTexture) skinTexture = gear.GetSkinColorTextureByTextureName(kFallbackSkin);
    const std::optional<GearType> kind = ParseEnum<GearType>(fields[5]);
    // An unknown outfit still leaves a valid one in place, but the ids after it are not read.
    gearType = kind.value_or(GearType::TEE_AND_SHORTS);
    if (!kind) return false;
    for (std::size_t i = 0; i < std::size(kIds); ++i) {
        if (!ParseOrZero(fields[kFirstIdField + i], this->*kIds[i])) return false;
    }
    return true;
}

}  // namespace driftline

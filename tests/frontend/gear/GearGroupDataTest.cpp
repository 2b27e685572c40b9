/*
 * Loads a small gear catalogue and checks how items are listed, how board stats are summed and how
 * a character's look is written, read and repaired. The fixture writes the JSON, loads it and then
 * adds a skin colour in code, so that look texts can refer to it by its texture's name. The first
 * two tests query the catalogue, and the others pass looks through text, save data and the
 * fallback to the defaults.
 */
#include "frontend/gear/GearGroupData.h"

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace driftline {
namespace {

using enum CharacterPrefs::GearType;

class GearTest : public EngineTest {
protected:
    GearTest() {
        WriteAsset("data/small_gear.json", R"({
            "shirts": [{"isMale": true, "price": 50}, {"isMale": true, "price": 10}, {"price": 1}],
            "shorts": [{"isMale": true}], "hair": [{"isMale": true}],
            "boardTypes": [{"boardStats": {"balance": 5, "air": -4}}], "boardsDesigns": [{"boardStats": {"speed": 9}}],
            "finSetups": [{"stats": {"balance": 4, "speed": 1}}],
            "boards": [{"gearName": "Plain", "boardType": 0, "boardDesign": 0, "finSetup": 0, "addedStats": {"balance": 3}},
                       {"gearName": "Gift", "unlockPoints": -1, "boardType": 0, "boardDesign": 0, "finSetup": 0}],
            "defaultMale": {"isMale": true, "hairColor": [1, 0, 0], "gearType": "SHORTS", "tShirt": -1},
            "defaultFemale": {"hairColor": [0, 1, 0], "gearType": "BIKINI"}})");
        gear = Assets::Load<GearGroupData>("data/small_gear");
        gear->AddSkinColor().skinTexture = std::make_shared<Texture>(1, 1);
        gear->skinColors[0]->skinTexture->name = "skin_color_1";
    }

    AssetRef<GearGroupData> gear;
};

TEST_F(GearTest, ListsOneGendersClothesByPriceAndHidesAnUnownedGift) {
    const GearGroupData::Items tees = gear->GetAllGearGroup(TEE_AND_BIKINI, true);
    // The third shirt is not marked male, which leaves the ones at 50 and 10. The cheaper one
    // comes first although the catalogue lists it second.
    ASSERT_EQ(tees.size(), 2u);
    EXPECT_EQ(tees[0]->price, 10);

    EXPECT_EQ(gear->GetAllBoards().size(), 2u);
    Referable hub;
    // With everything locked, Plain is still listed, because only the board with unlockPoints of
    // -1 is hidden while unowned.
    gear->isLocked = {&hub, [](const std::string&) { return true; }};
    EXPECT_THAT(gear->GetAllBoards(), testing::ElementsAre(gear->GetItem("Plain")));
}

TEST_F(GearTest, BoardStatsAreClampedAndLeaveOutTheDesign) {
    const Stats stats = gear->GetBoard(0)->BoardStats();
    // Type 5, fins 4 and added 3 make 12, which is cut to 10. Speed is 1 from the fins, without
    // the design's 9, and air rises from -4 to 0.
    EXPECT_EQ(stats.balance, 10);
    EXPECT_EQ(stats.speed, 1);
    EXPECT_EQ(stats.air, 0);
}

TEST_F(GearTest, ALookSurvivesItsTextAndItsSaveRecord) {
    // The texts are compared exactly, so the two-digit padding, as in 03 and -01, and the three
    // decimals of the colour must come back too. The 117 shows that longer numbers are not cut.
    for (const std::string text :
         {"1|1|00|RGBA(0.919, 0.748, 0.297, 1.000)|skin_color_1|SHORTS|00|00|00|00|00|00",
          "1|0|03|RGBA(0.000, 0.500, 1.000, 1.000)|skin_color_1|WETSUIT|-01|02|03|04|05|117"}) {
        CharacterPrefs look, restored;
        EXPECT_TRUE(look.SetDNA(text, *gear));
        restored.SetSaveData(look.GetSaveData(), *gear);
        // GetDNA leaves out the leading field that SetDNA reads, so it is put back before
        // comparing.
        EXPECT_EQ("1|" + restored.GetDNA(), text);
        EXPECT_TRUE(restored.skinTexture);
    }
}

TEST_F(GearTest, WhateverALookTextGetsWrongFallsBackToTheDefaultLook) {
    // Covers an empty text, a word in place of a number, indices outside the lists, an unknown
    // skin name and a number too large for a 32-bit int.
    for (const char* text : {"", "1|1|x|||||||||", "1|1|99|RGBA(7, 0, 0, 1)|nobody|BIKINI|-1|-5|00|00|00|2147483647",
                             "1|1|-3|RGBA(0, 0, 0, 0)||TEE_AND_SHORTS|77|88|00|00|00|99999999999"}) {
        CharacterPrefs look;
        look.SetDNA(text, *gear);
        look = gear->CompleteLook(look);
        const CharacterPrefs& fallback = gear->DefaultLook(look.isMale);
        EXPECT_EQ(look.hairColor, fallback.hairColor) << text;
        EXPECT_EQ(look.IsShorts(), look.isMale) << text;
        // Wearing no shirt is allowed, but a shirt that is worn must exist in the catalogue.
        EXPECT_TRUE(!look.IsTshirt() || gear->GetGear(look.gearType, look.tShirt)) << text;
        EXPECT_EQ(std::tie(look.hairType, look.shorts, look.boardID), std::tuple(0, 0, 0)) << text;
    }
}

}  // namespace
}  // namespace driftline

/*
 * Pictures the avatars of the looks scene, first in clothes and then in motion. The row of avatars
 * is collected once and used for both: each picture of looks dresses the whole row anew, and each
 * picture of a clip shows one animation state at a different moment on each avatar. The scene must
 * hold at least one avatar, since the row's size is both a step and a divisor.
 */
#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "frontend/character/CharacterVisuals.h"
#include "frontend/character/Outfit.h"
#include "pilot/Commands.h"

namespace driftline {
namespace {

using Row = std::vector<CharacterVisuals*>;

constexpr int kFramesToSettle = 2;  // A rebuilt avatar gets its animator back a frame later.

/// Between them they wear every piece of clothing and every hair style, and hold every board.
std::vector<CharacterPrefs> EveryLook(GearGroupData& gear) {
    using enum CharacterPrefs::GearType;
    std::vector<CharacterPrefs> looks;
    for (bool isMale : {true, false}) {
        for (auto kind : {SHORTS, TEE_AND_SHORTS, BIKINI, TEE_AND_BIKINI, BATHING_SUIT, WETSUIT}) {
            // A kind of clothing with no outfit for this body gives an empty list, so the outfit
            // is not read below unless it exists.
            const std::optional<Outfit> outfit = Outfit::Of(isMale, kind);
            for (const EquipData* item : outfit ? gear.GetAllGearGroup(kind, isMale) : GearGroupData::Items{}) {
                if (item->unlockPoints == EquipData::kHidden) continue;
                // The number of this look, read before it is added. Hidden items are skipped
                // first, so the turns have no gaps, and the remainders below go through each list
                // in order: with 5 boards, look 7 holds board 2. None of these lists may be empty.
                const std::size_t turn = looks.size();
                const GearGroupData::Items styles = gear.GetAllHairStyles(isMale);
                CharacterPrefs& look = looks.emplace_back(gear.DefaultLook(isMale));
                // The item fills one slot, the tee where the outfit has one and the bottom
                // otherwise; the other slot keeps the default look's piece. The reference to the
                // look holds until the next one is added, which may move the vector.
                look.gearType = kind;
                (outfit->hasTee ? look.tShirt : look.*outfit->bottomId) = item->id;
                look.hairType = static_cast<const HairData*>(styles[turn % styles.size()])->hairIndex;
                look.hairColor = gear.hairColors[turn % gear.hairColors.size()]->color;
                look.skinTexture = gear.skinColors[turn % gear.skinColors.size()]->skinTexture;
                look.boardID = gear.boards[turn % gear.boards.size()]->id;
            }
        }
    }
    return looks;
}

std::size_t ShootLooks(Pilot& pilot, const Row& row) {
    const std::vector<CharacterPrefs> looks = EveryLook(*row.front()->gearData);
    for (std::size_t first = 0; first < looks.size(); first += row.size()) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The last picture is filled up from the start: 10 looks on a row of 4 make three
            // pictures, and the third shows looks 8, 9, 0 and 1.
            row[i]->BuildOverride(looks[(first + i) % looks.size()]);
            if (!row[i]->body || !row[i]->hair || !row[i]->board) {
                Log::Error("The look {} is not whole", row[i]->CurrentCharPrefs().GetDNA());
            }
        }
        pilot.RunFrames(kFramesToSettle);
        pilot.Shoot(fmt::format("looks_{:02}", first / row.size()));
    }
    return looks.size();
}

/// A strip of each state of the base layer, from left to right.
std::size_t ShootClips(Pilot& pilot, const Row& row) {
    // All wear the same look, so that the avatars in a strip differ by their pose alone.
    for (CharacterVisuals* avatar : row) avatar->BuildOverride(avatar->gearData->defaultMale);
    pilot.RunFrames(kFramesToSettle);

    const DataNode controller = Assets::ReadJson("animators/surfer");
    std::size_t count = 0;
    DataReader(controller, "surfer")
        .Member("layers")
        .At(0)
        .Member("states")
        .ForEachMember([&](const std::string& state, const DataReader&) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                // At speed 0 the pose stays where Play puts it while the frame runs. Each avatar
                // takes the middle of its share of the clip: a row of 4 stands at 0.125, 0.375,
                // 0.625 and 0.875.
                row[i]->CurrentAnimator()->speed = 0;
                row[i]->CurrentAnimator()->Play(state, 0, (i + 0.5f) / row.size());
            }
            pilot.RunFrames();
            pilot.Shoot("clip_" + state);
            ++count;
        });
    return count;
}

}  // namespace

Report ShowLooks(Pilot& pilot) {
    pilot.LoadScene("dev/looks");
    const Row row = Scenes::FindComponents<CharacterVisuals>();
    const auto looks = static_cast<double>(ShootLooks(pilot, row));
    const auto clips = static_cast<double>(ShootClips(pilot, row));
    return {{"looks", {looks}}, {"clips", {clips}}};
}

}  // namespace driftline

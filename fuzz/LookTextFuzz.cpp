// Reads another player's look text: whatever it says, the look that comes of it is whole.
#include <cstdlib>

#include "engine/assets/Assets.h"
#include "frontend/gear/GearGroupData.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzMain.h"

using namespace driftline;

namespace {

struct Game : FuzzEngine {
    AssetRef<GearGroupData> gear = Assets::Load<GearGroupData>("data/gear");
};

}  // namespace

void FuzzOne(std::span<const std::uint8_t> input) {
    static Game game;
    CharacterPrefs look = game.gear->DefaultLook(true);
    look.SetDNA({reinterpret_cast<const char*>(input.data()), input.size()}, *game.gear);
    const CharacterPrefs whole = game.gear->CompleteLook(look);
    if (!game.gear->GetHairStyle(whole.isMale, whole.hairType) || !game.gear->GetBoard(whole.boardID) ||
        !whole.skinTexture) {
        std::abort();
    }
}

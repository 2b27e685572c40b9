/*
 * Finds the explaining entry for a board type, tail shape or fin setup through one shared search.
 */
#include "frontend/gear/BoardsInfo.h"

#include <algorithm>

#include "engine/assets/RegisterAsset.h"
#include "engine/render/Sprite.h"

namespace driftline {
namespace {

template <class Info, class Key>
const Info* Last(const std::vector<Info>& entries, Key Info::*field, Key key) {
    // Searching backwards lets a later entry override an earlier one with the same key. The result
    // points into the vector, so it holds only while the vector is unchanged.
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), key, field);
    return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

const BoardsInfo::BoardTypeInfo* BoardsInfo::GetBoardTypeInfo(CharacterPrefs::BoardType type) const {
    return Last(boardTypes, &BoardTypeInfo::type, type);
}

const BoardsInfo::BoardShapeInfo* BoardsInfo::GetBoardShapeInfo(CharacterPrefs::BoardShape shape) const {
    return Last(boardShapes, &BoardShapeInfo::shape, shape);
}

const BoardsInfo::BoardFinInfo* BoardsInfo::GetBoardFinInfo(int setup) const {
    return Last(finInfo, &BoardFinInfo::setup, setup);
}

REGISTER_ASSET(BoardsInfo)

}  // namespace driftline

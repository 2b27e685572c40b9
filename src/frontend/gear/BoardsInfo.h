#pragma once

#include "frontend/gear/EquipData.h"

namespace driftline {

/// The names, texts and pictures that explain board types, tails and fins. Look-ups give the last match, or null.
class BoardsInfo : public Asset {
public:
    struct BoardInfo {
        AssetRef<Sprite> sprite;
        std::string name;
        std::string description;  ///< "<br>" breaks a line.
        REFLECT(BoardInfo, sprite, name, description)
    };
    struct BoardTypeInfo : BoardInfo {
        CharacterPrefs::BoardType type{};
        REFLECT_DERIVED(BoardTypeInfo, BoardInfo, type)
    };
    struct BoardShapeInfo : BoardInfo {
        CharacterPrefs::BoardShape shape{};
        REFLECT_DERIVED(BoardShapeInfo, BoardInfo, shape)
    };
    struct BoardFinInfo : BoardInfo {
        int setup = 0;  ///< A fin setup's id plus 1.
        REFLECT_DERIVED(BoardFinInfo, BoardInfo, setup)
    };

    std::vector<BoardTypeInfo> boardTypes;
    std::vector<BoardShapeInfo> boardShapes;
    std::vector<BoardFinInfo> finInfo;
    REFLECT(BoardsInfo, boardTypes, boardShapes, finInfo)

    const BoardTypeInfo* GetBoardTypeInfo(CharacterPrefs::BoardType type) const;
    const BoardShapeInfo* GetBoardShapeInfo(CharacterPrefs::BoardShape shape) const;
    const BoardFinInfo* GetBoardFinInfo(int setup) const;
};

}  // namespace driftline

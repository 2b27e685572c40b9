#pragma once

#include <cstdint>

#include "engine/core/Reflect.h"

namespace driftline {

/// The screens of the menu scene. The enumerator names reach the analytics reports.
enum class MenuPanel : std::int32_t {
    MAIN_MENU,
    CUSTOMIZATION,
    STAGE_SELECT,
    BOARD_EDIT,
    MULTIPLAYR,
    SETTINGS,
    GO_SURF,
    SHOP,
    REGISTER,
};
REFLECT_ENUM(MenuPanel, MAIN_MENU, CUSTOMIZATION, STAGE_SELECT, BOARD_EDIT, MULTIPLAYR, SETTINGS, GO_SURF, SHOP,
             REGISTER)

}  // namespace driftline

/*
 * Names the ways to play and the kinds of scene, with only the former reflected.
 */
#pragma once

#include <cstdint>

#include "engine/core/Reflect.h"

namespace driftline {

enum class GameMode : std::int32_t { QUICK_SURF, CAREER, MULTIPLAYER };
REFLECT_ENUM(GameMode, QUICK_SURF, CAREER, MULTIPLAYER)

enum class GameScene : std::int32_t { MENU, INGAME };

}  // namespace driftline

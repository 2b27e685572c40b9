#pragma once

#include <cstdint>

#include "engine/core/Reflect.h"

namespace driftline {

enum class GameMode : std::int32_t { QUICK_SURF, CAREER, MULTIPLAYER };
REFLECT_ENUM(GameMode, QUICK_SURF, CAREER, MULTIPLAYER)

enum class GameScene : std::int32_t { MENU, INGAME };

inline constexpr const char* kBootScene = "BootScene";
inline constexpr const char* kMenuScene = "MenuScene";
inline constexpr const char* kGameplayScene = "GameplayScene";

}  // namespace driftline

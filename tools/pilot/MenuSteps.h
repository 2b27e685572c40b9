#pragma once

#include "frontend/menu/MenuPanel.h"
#include "pilot/Pilot.h"

namespace driftline {

/// Launches the game as its program does, and waits until the menus are uncovered.
void BootToMenus(Pilot& pilot);
/// Waits until the menus show that screen, uncovered.
void AwaitScreen(Pilot& pilot, MenuPanel screen);

}  // namespace driftline

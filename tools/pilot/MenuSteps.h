#pragma once

#include "frontend/menu/MenuPanel.h"
#include "pilot/Pilot.h"

namespace driftline {

/// Launches the game as its program does, and waits until the menus are uncovered.
void BootToMenus(Pilot& pilot);
/// Boots, and goes to the main menu as if the surfer had been created.
void BootToMainMenu(Pilot& pilot);
/// Boots a new install, and makes the surfer on the character creation screen as a player does.
void CreateSurfer(Pilot& pilot);
/// Opens what that many stars open; 0 goes back to the stars that were earned.
void PretendStars(int stars);
/// Waits until the menus show that screen, uncovered.
void AwaitScreen(Pilot& pilot, MenuPanel screen);
/// Waits until the stage list has opened the selected spot's cell and turned the globe to it.
void AwaitStageList(Pilot& pilot);

}  // namespace driftline

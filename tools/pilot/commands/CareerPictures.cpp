/*
 * Pictures each spot on the menus and then in the run, for one stage or for every stage of it. The
 * hub is told the spot and stage before a scene is loaded, and the game then runs for a fixed time
 * before each shot. No rider is set up here, so the surfer is left without one in the run.
 */
#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/scene/Scenes.h"
#include "frontend/character/CharacterVisuals.h"
#include "pilot/Commands.h"
#include "run/hub/GameManager.h"
#include "run/spots/AllSpotsData.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {
namespace {

// Long enough for the fades to clear and the spray to build up.
constexpr float kMenuSeconds = 2.5f;
constexpr float kRideSeconds = 6;

/// A spot's picture shows the place alone.
void HideInterfaceAndSurfer() {
    // Called after the wait and right before the menu shot. Nothing in this code switches the
    // canvases or the surfer back on.
    for (Canvas* canvas : Scenes::FindComponents<Canvas>()) canvas->SetEnabled(false);
    if (CharacterVisuals* surfer = GameManager::Instance()->GetSurfer()) surfer->Object().SetActive(false);
}

std::string FileName(std::string name) {
    // "Devil's Cove" becomes "devil_s_cove". Names that differ just in case, or in a space against
    // an apostrophe, would share their files.
    std::ranges::transform(name, name.begin(), [](char c) { return c == ' ' ? '_' : static_cast<char>(std::tolower(c)); });
    std::ranges::replace(name, '\'', '_');
    return name;
}

}  // namespace

Report ShowSpots(Pilot& pilot, bool everyStage) {
    pilot.LoadScene("MenuScene");
    pilot.RunFrames();
    std::vector<AssetRef<SurfSpotData>> spots = GameManager::Instance()->spotsData->GetAllSpots();
    std::ranges::sort(spots, SurfSpotOrder{});
    int pictures = 0;
    for (const AssetRef<SurfSpotData>& spot : spots) {
        const std::string name = FileName(spot->spotName);
        GameManager& hub = *GameManager::Instance();
        hub.SetSelectedSpot(spot->spotName);
        hub.currentSpotStage = 0;
        pilot.LoadScene("MenuScene");
        pilot.RunSeconds(kMenuSeconds);
        HideInterfaceAndSurfer();
        pilot.Shoot(name + "_menu");
        // A spot with three stages adds four pictures when every stage is wanted, its menu and
        // three rides, and two otherwise.
        const int stages = everyStage ? static_cast<int>(spot->levels.size()) : 1;
        for (int stage = 0; stage < stages; ++stage) {
            GameManager::Instance()->currentSpotStage = stage;
            pilot.LoadScene("GameplayScene");
            pilot.RunSeconds(kRideSeconds);
            pilot.Shoot(fmt::format("{}_ride{}", name, stage + 1));
            ++pictures;
        }
        ++pictures;
    }
    return {{"spots", {static_cast<double>(spots.size())}}, {"pictures", {static_cast<double>(pictures)}}};
}

}  // namespace driftline

/*
 * Refreshes the spots' presentation with the hub's surf spot, and does nothing if hub,
 * presentation or spot is missing.
 */
#include "run/spots/DayTimeData.h"

#include "run/hub/GameManager.h"
#include "run/spots/SpotsPresentation.h"

namespace driftline {

void DayTimeData::Apply() {
    GameManager* hub = GameManager::Instance();
    SpotsPresentation* presentation = hub ? hub->GetSpotsPresentation() : nullptr;
    if (!presentation) return;
    if (const AssetRef<SurfSpotData> spot = hub->GetSurfSpotData()) presentation->UpdateSettingsRealTime(*spot);
}

}  // namespace driftline

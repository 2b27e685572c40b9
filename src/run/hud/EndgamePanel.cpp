#include "run/hud/EndgamePanel.h"

#include "engine/canvas/TextLabel.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/ui/AnimatedCounterLabel.h"
#include "run/hub/GameManager.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {

REGISTER_COMPONENT(EndgamePanel)

void EndgamePanel::Show(float score) {
    const GameManager& hub = *GameManager::Instance();
    container->SetActive(true);
    stageLabel->text = hub.GetSurfSpotData()->spotName + " - " + hub.GetCurrentLevelInfo().name;
    scoreLabel->Animate(0, static_cast<int>(score), "{0:000000}");
}

}  // namespace driftline

#include "run/hud/GhostUI.h"

#include "engine/canvas/TextLabel.h"
#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"
#include "run/hub/GameManager.h"

namespace driftline {

REGISTER_COMPONENT(GhostUI)

void GhostUI::OnStart() {
    if (playerName && GameManager::Instance()) playerName->text = GameManager::Instance()->opponentDisplayName;
}

void GhostUI::OnLateFrame() {
    // Readable from wherever the camera follows the player, and upright however the ghost leans.
    if (const Camera* camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}

}  // namespace driftline

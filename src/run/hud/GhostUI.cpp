#include "run/hud/GhostUI.h"

#include <algorithm>

#include "engine/canvas/TextLabel.h"
#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"
#include "run/hub/GameManager.h"

namespace driftline {
namespace {

constexpr float kAuthoredDistance = 8;  ///< Metres from the camera at which the tag has its authored scale.
constexpr float kNearestDistance = 2;   ///< Closer than this it grows no more.

}  // namespace

REGISTER_COMPONENT(GhostUI)

void GhostUI::OnStart() {
    authoredScale_ = Object().LocalScale();
    if (playerName && GameManager::Instance()) playerName->text = GameManager::Instance()->opponentDisplayName;
}

void GhostUI::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Readable from wherever the camera follows the player, and upright however the ghost leans.
    Object().SetRotation(camera->Object().Rotation());
    const float distance = glm::length(Object().Position() - camera->Object().Position());
    Vector3 scale = authoredScale_ * (std::max(distance, kNearestDistance) / kAuthoredDistance);
    // A left is shown mirrored; so must the tag be, to read the right way round.
    if (camera->mirrored) scale.x = -scale.x;
    Object().SetLocalScale(scale);
}

}  // namespace driftline

/*
 * Copies the main camera's z onto its own object late in the frame, leaving x and y alone; without
 * a main camera it stays put.
 */
#include "run/spots/SceneryAlongShore.h"

#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(SceneryAlongShore)

void SceneryAlongShore::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Vector3 position = Object().Position();
    position.z = camera->Object().Position().z;
    Object().SetPosition(position);
}

}  // namespace driftline

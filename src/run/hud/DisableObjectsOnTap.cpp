/*
 * Sets its objects' active state every frame from the touches, so a state set elsewhere doesn't
 * last.
 */
#include "run/hud/DisableObjectsOnTap.h"

#include "engine/platform/Input.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(DisableObjectsOnTap)

void DisableObjectsOnTap::OnFrame() {
    const bool isTouched = !Input::Touches().empty();
    for (SceneObject* object : objects) object->SetActive(!isTouched);
}

}  // namespace driftline

/*
 * Registers the three helper components and gives DisableOnBuild its switch-off at creation.
 */
#include "run/spots/dev/EditorHelpers.h"

#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(DisableOnBuild)
REGISTER_COMPONENT(PauseOnMiddleMouse)
REGISTER_COMPONENT(DetectPlayerRotate)

void DisableOnBuild::OnCreate() {
    Object().SetActive(false);
}

}  // namespace driftline

/*
 * Switches on the camera's depth texture at creation and does nothing if there is no camera.
 */
#include "framework/render/ForceDepthOutput.h"

#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(ForceDepthOutput)

void ForceDepthOutput::OnCreate() {
    if (Camera* camera = GetComponent<Camera>()) camera->depthTexture = true;
}

}  // namespace driftline

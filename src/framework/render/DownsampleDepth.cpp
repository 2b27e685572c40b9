/*
 * Requests a depth texture at creation and subscribes to the camera's post-render event, where the
 * downscaling blit runs.
 */
#include "framework/render/DownsampleDepth.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(DownsampleDepth)

void DownsampleDepth::OnCreate() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    camera->depthTexture = true;
    camera->onPostRender.Add(this, &DownsampleDepth::OnRenderImage);
}

void DownsampleDepth::OnRenderImage(GraphicsDevice& device, const RenderTexture& image) {
    // The subscription outlasts disabling, so the state is checked on each call.
    if (!IsEnabled() || !fxCamera || !fxCamera->targetTexture) return;
    // Kept in the field, so the shader lookup and the allocation aren't repeated each frame.
    if (!downsampleMaterial) downsampleMaterial = std::make_shared<Material>(Shader::Find("Helpers/DownscaleDepth"));
    device.Blit(image, *fxCamera->targetTexture, *downsampleMaterial);
}

}  // namespace driftline

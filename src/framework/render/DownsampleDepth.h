#pragma once

#include "engine/render/Camera.h"

namespace driftline {

/// After the camera on its object has drawn, copies its depth into an effects camera's smaller render texture.
class DownsampleDepth : public Component {
public:
    Ref<Camera> fxCamera;
    AssetRef<Material> downsampleMaterial;  ///< Made at first use when none is given.

    void OnCreate() override;

    REFLECT(DownsampleDepth, fxCamera, downsampleMaterial)

private:
    void OnRenderImage(GraphicsDevice& device, const RenderTexture& image);
};

}  // namespace driftline

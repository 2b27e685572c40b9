#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace driftline {

/// Makes the camera on its object draw into each of its textures in turn, and shows a renderer the previous one.
class DoubleBufferRT : public Component {
public:
    std::vector<AssetRef<RenderTexture>> renderTargets;
    Ref<Renderer> prevFrameObject;
    AssetRef<Material> fadeMaterial;
    Ref<Camera> camera;

    void OnStart() override;

    REFLECT(DoubleBufferRT, renderTargets, prevFrameObject)

private:
    void OnPreRender();
};

}  // namespace driftline

#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace driftline {

/// Just before the camera on its object draws, hands another camera's render texture to a renderer's material.
class SetRT : public Component {
public:
    Ref<Renderer> render;
    std::string textureName;
    Ref<Camera> sourceCamera;
    bool getMaterialOnUpdate = false;  ///< Follows a renderer whose material gets replaced.
    AssetRef<Material> material;

    void OnStart() override;

    REFLECT(SetRT, render, textureName, sourceCamera, getMaterialOnUpdate, material)

private:
    void OnPreRender();
};

}  // namespace driftline

/*
 * Passes a texture between cameras through a material that is fetched at start or before every
 * draw.
 */
#include "framework/render/SetRT.h"

#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(SetRT)

void SetRT::OnStart() {
    if (!getMaterialOnUpdate && render) material = render->OwnMaterial();
    if (Camera* camera = GetComponent<Camera>()) camera->onPreRender.Add(this, &SetRT::OnPreRender);
}

void SetRT::OnPreRender() {
    if (!IsEnabled()) return;
    // Fetching again before the assignment makes a replaced material receive the texture too.
    if (getMaterialOnUpdate && render) material = render->OwnMaterial();
    if (material && sourceCamera) material->SetTexture(textureName, sourceCamera->targetTexture);
}

}  // namespace driftline

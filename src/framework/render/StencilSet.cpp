/*
 * Applies all stencil settings to every usable material at creation and again after each setter,
 * swapping a shader only where the stencil marker is absent.
 */
#include "framework/render/StencilSet.h"

#include "engine/render/Renderer.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/render/ShaderSwap.h"

namespace driftline {

REGISTER_COMPONENT(StencilSet)

void StencilSet::Apply() {
    Renderer* renderer = GetComponent<Renderer>();
    if (!renderer) return;
    for (AssetRef<Material>& slot : renderer->materials) {
        if (!slot || !slot->shader) continue;
        // "Standard" becomes "Standard With Stencil". The marker check keeps later calls from
        // adding the suffix twice, and a material without such a variant is skipped.
        if (!slot->HasProperty(kStencilMarker) && !SwapShader(slot, slot->shader->name + " With Stencil")) continue;
        slot->SetInt("_StencilRef", _refValue);
        slot->SetInt("_StencilReadMask", _readMask);
        slot->SetInt("_StencilWriteMask", _writeMask);
        slot->SetInt("_StencilComp", static_cast<int>(_compareFunc));
        slot->SetInt("_StencilPass", static_cast<int>(_pass));
        slot->SetInt("_StencilFail", static_cast<int>(_fail));
        slot->SetInt("_StencilZFail", static_cast<int>(_zFail));
    }
}

}  // namespace driftline

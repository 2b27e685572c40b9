/*
 * Enabling applies the stored colour, swapping shaders where needed; disabling swaps every filled
 * slot to the standard shader. The colour survives in the component, so enabling again restores
 * it.
 */
#include "framework/render/FakeAlpha.h"

#include "engine/render/Renderer.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/render/ShaderSwap.h"

namespace driftline {
namespace {

constexpr std::string_view kColorProperty = "_FakeAlphaColor";

}  // namespace

REGISTER_COMPONENT(FakeAlpha)

void FakeAlpha::SetColor(Color color) {
    _color = color;
    Renderer* renderer = GetComponent<Renderer>();
    if (!renderer) return;
    // By reference, because SwapShader puts a new material into the slot.
    for (AssetRef<Material>& slot : renderer->materials) {
        if (!slot) continue;
        const bool usable = slot->HasProperty(kStencilMarker) || slot->HasProperty(kColorProperty);
        // A material that already has either property keeps its shader; one whose swap fails stays
        // uncoloured.
        if (usable || SwapShader(slot, "Standard (Fake Alpha)")) slot->SetColor(kColorProperty, color);
    }
}

void FakeAlpha::OnDisable() {
    Renderer* renderer = GetComponent<Renderer>();
    if (!renderer) return;
    for (AssetRef<Material>& slot : renderer->materials) {
        if (slot) SwapShader(slot, "Standard");
    }
}

}  // namespace driftline

/*
 * Draws a sprite as the built-in quad, writing its colour, texture and part into the material at
 * each Collect, so that changed fields take effect at the next one.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr float kPixelsPerUnit = 100;

}  // namespace

REGISTER_COMPONENT(SpriteRenderer)

void SpriteRenderer::Collect(const Camera&, DrawList& items) {
    if (!sprite) return;
    if (!SharedMaterial()) SetMaterial(std::make_shared<Material>(Shader::Find("Unlit")));
    Material& material = *OwnMaterial();
    const Rect& part = sprite->uvRect;
    material.SetColor("_Color", color);
    material.SetTexture("_MainTex", sprite->texture);
    material.SetVector("_MainTex_ST", {part.width, part.height, part.x, part.y});
    // A sprite of Size 200 by 50 scales the quad by 2 and 0.5, along the object's own axes.
    AddMesh(items, *Assets::Load<Mesh>("builtin/quad"),
            glm::scale(Object().LocalToWorld(), Vector3(sprite->Size() / kPixelsPerUnit, 1)));
}

}  // namespace driftline

/*
 * Draws a decal by listing the built-in cube under the object's transform, and copies the decal's
 * own colours into its material.
 */
#include "engine/render/DecalProjector.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(DecalProjector)

void DecalProjector::UpdateProperties() {
    const AssetRef<Material> material = OwnMaterial();
    if (!material) return;
    for (const Property& property : properties) material->SetColor(property.name, property.color);
}

void DecalProjector::Collect(const Camera& camera, DrawList& items) {
    const Mesh& box = *Assets::Load<Mesh>("builtin/cube");
    const Matrix4 model = Object().LocalToWorld();
    // The cube is tested with the same matrix that places it, so a decal out of view adds no item.
    if (camera.MaySee(box.bounds, model)) AddMesh(items, box, model);
}

}  // namespace driftline

#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(MeshFilter)
REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::Collect(const Camera& camera, DrawList& items) {
    const auto filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    const Matrix4 model = Object().LocalToWorld();
    if (camera.MaySee(filter->mesh->bounds, model)) AddMesh(items, *filter->mesh, model);
}

}  // namespace driftline

/*
 * Adds an object's mesh to a camera's draw list unless the camera cannot see it. The bounds of the
 * whole mesh are tested first, and only then those of its sections, to narrow the stretch of
 * triangles drawn.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <ranges>

#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(MeshFilter)
REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::Collect(const Camera& camera, DrawList& items) {
    const auto filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    const Mesh& mesh = *filter->mesh;
    const Matrix4 model = Object().LocalToWorld();
    if (!camera.MaySee(mesh.bounds, model)) return;
    if (mesh.sections.empty()) {
        AddMesh(items, mesh, model);
        return;
    }
    const auto seen = [&](const Mesh::Section& section) { return camera.MaySee(section.bounds, model); };
    const auto first = std::ranges::find_if(mesh.sections, seen);
    if (first == mesh.sections.end()) return;
    const auto last = std::ranges::find_if(mesh.sections | std::views::reverse, seen);
    // Unseen sections between the first and the last are drawn too, to keep it one item. With
    // sections of 300 indices of which the second and fourth are seen, the stretch starts at 300
    // and has 1200 - 300 = 900.
    const int end = last->stretch.firstIndex + last->stretch.indexCount;
    AddMesh(items, mesh, model, {}, Mesh::SubMesh{first->stretch.firstIndex, end - first->stretch.firstIndex});
}

}  // namespace driftline

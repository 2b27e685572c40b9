/*
 * Builds a plane from size and subdivisions and hands it to the object's mesh filter, at start or
 * whenever Generate is called.
 */
#include "ocean/water_fx/dev/Quad.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(Quad, Generate)

void Quad::OnStart() {
    if (initOnStart) Generate();
}

void Quad::Generate() {
    // Fractions are dropped before the check, so 4.9 gives 4 vertices and 3 cells; fewer than 2
    // would leave no cell at all.
    const Vector2 grid = glm::floor(subdivisions);
    if (grid.x < 2 || grid.y < 2 || grid.x * grid.y > Mesh::kMaxVertices) {
        return Log::Error("Quad {} cannot have {} x {} vertices", Object().name, grid.x, grid.y);
    }
    const AssetRef<Mesh> mesh = Primitives::Plane(size, static_cast<int>(grid.x), static_cast<int>(grid.y));
    mesh->name = Object().name + ".quad";
    mesh->tangents.assign(mesh->vertices.size(), {1, 0, 0, -1});  // u runs along x and v along z everywhere.
    if (MeshFilter* filter = GetComponent<MeshFilter>()) filter->mesh = mesh;
    if (MeshRenderer* renderer = GetComponent<MeshRenderer>(); renderer && material) {
        // The shared material goes in first, so that OwnMaterial works on this one.
        renderer->SetMaterial(material);
        renderer->OwnMaterial();
    }
}

}  // namespace driftline

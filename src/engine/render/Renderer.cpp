/*
 * Manages a renderer's material slots and turns them into draw items. Materials start out shared;
 * OwnMaterial swaps in a private copy on first request and remembers it in `ownCopies_`.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace driftline {

void Renderer::SetMaterial(AssetRef<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

AssetRef<Material> Renderer::OwnMaterial(std::size_t slot) {
    if (slot >= materials.size() || !materials[slot]) return nullptr;
    ownCopies_.resize(materials.size());
    // Assigning another material to the slot makes the two differ, so the next call copies again.
    // The weak pointer keeps no replaced copy alive.
    if (ownCopies_[slot].lock() != materials[slot]) {
        materials[slot] = materials[slot]->Copy();
        ownCopies_[slot] = materials[slot];
    }
    return materials[slot];
}

const std::vector<AssetRef<Material>>& Renderer::OwnMaterials() {
    for (std::size_t slot = 0; slot < materials.size(); ++slot) OwnMaterial(slot);
    return materials;
}

void Renderer::AddMesh(DrawList& items, const Mesh& mesh, const Matrix4& model, std::span<const Matrix4> bones,
                       std::optional<Mesh::SubMesh> only) const {
    for (int slot = 0; slot < std::ssize(materials); ++slot) {
        if (!materials[slot]) continue;
        // With three materials and two sub-meshes, slots 0, 1 and 2 draw parts 0, 1 and 1.
        const Mesh::SubMesh part = only.value_or(mesh.GetSubMesh(std::min(slot, mesh.SubMeshCount() - 1)));
        // Items point to the mesh and material without owning them, so both must outlive the
        // list's use.
        items.push_back({.mesh = &mesh,
                         .material = materials[slot].get(),
                         .firstIndex = part.firstIndex,
                         .indexCount = part.indexCount,
                         .model = model,
                         .bones = bones,
                         .sortingOrder = sortingOrder});
    }
}

}  // namespace driftline

#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

class Camera;

/// A component that shows something to the cameras that see its object's layer.
class Renderer : public Component {
public:
    /// One per sub-mesh. Other renderers may share them: change those that OwnMaterial gives.
    std::vector<AssetRef<Material>> materials;
    int sortingOrder = 0;

    /// Adds what `camera` should draw. Called only for frames that are drawn, so it must not change the game.
    virtual void Collect(const Camera& camera, DrawList& items) = 0;

    /// The first material, or none.
    AssetRef<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(AssetRef<Material> material);
    /// Replaces a material by a copy for this renderer alone, unless it already is one. None for an empty slot.
    AssetRef<Material> OwnMaterial(std::size_t slot = 0);
    const std::vector<AssetRef<Material>>& OwnMaterials();

    REFLECT(Renderer, materials, sortingOrder)

protected:
    /// Adds an item per material; those beyond the last sub-mesh draw that one again. With `only`, each material
    /// draws that stretch rather than its part.
    void AddMesh(DrawList& items, const Mesh& mesh, const Matrix4& model, std::span<const Matrix4> bones = {},
                 std::optional<Mesh::SubMesh> only = {}) const;

private:
    std::vector<std::weak_ptr<Material>> ownCopies_;
};

}  // namespace driftline

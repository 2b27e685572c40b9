#pragma once

#include <map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/model/ModelMeshes.h"
#include "engine/assets/Asset.h"
#include "engine/math/Quaternion.h"

namespace driftline {

class Material;
class Mesh;
class SceneObject;

/// One object of a model file, with those under it.
struct ModelNode {
    std::string name;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
    std::shared_ptr<ModelMeshes> meshes;  ///< The file's, which hold the node's mesh.
    int meshIndex = -1;
    std::vector<AssetRef<Material>> materials;  ///< One for each sub-mesh.
    std::vector<std::string> boneNames;         ///< Of a skinned mesh, in the order of its bind poses.
    std::string rootBoneName;
    std::vector<ModelNode> children;

    bool IsSkinned() const { return !boneNames.empty(); }
    bool HasMesh() const { return meshIndex >= 0; }
    /// Read from the file again when nothing holds it. Null for a node without one.
    AssetRef<Mesh> LoadMesh() const { return HasMesh() ? meshes->Get(meshIndex) : nullptr; }
    /// This node and then its descendants, depth first.
    void ForEach(const auto& visit) const {
        visit(*this);
        for (const ModelNode& child : children) child.ForEach(visit);
    }
    /// The first node of that name in ForEach order, or null.
    const ModelNode* Find(std::string_view wanted) const;
    /// Makes its objects under `parent`, on the parent's layer. Meshes are shown as they were modelled: binding a
    /// skin to bones is left to whoever assembles the character.
    SceneObject& Instantiate(SceneObject& parent) const;
};

/// The contents of a binary glTF file, mirrored into our left-handed space.
class ModelFile : public Asset {
public:
    static AssetRef<ModelFile> Load(const std::string& file);

    ModelNode root;  ///< Holds the nodes of the file's scene.
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;

    /// Null when no node shows a mesh of that name.
    AssetRef<Mesh> FindMesh(std::string_view meshName) const;
};

}  // namespace driftline

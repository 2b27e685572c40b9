#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace tinygltf {
class Model;
struct Animation;
struct Material;
struct Mesh;
}  // namespace tinygltf

namespace driftline {

struct AnimationClip;
class Material;
class Mesh;

// Each turns one part of a glTF file into ours, and throws when the part is damaged or of a kind that we don't draw.

/// Each primitive becomes a sub-mesh.
AssetRef<Mesh> ImportMesh(const tinygltf::Model& gltf, const tinygltf::Mesh& source);
/// A copy of the material asset that "material" in its extras names, or else a "Standard" one with its values.
AssetRef<Material> ImportMaterial(const tinygltf::Model& gltf, const tinygltf::Material& source);
/// Gives each of `meshes`, imported in the file's order, the lighter stand-in that "coarser" in its extras names.
void LinkCoarserMeshes(const tinygltf::Model& gltf, const std::vector<AssetRef<Mesh>>& meshes);
std::shared_ptr<AnimationClip> ImportClip(const tinygltf::Model& gltf, const tinygltf::Animation& source);

}  // namespace driftline

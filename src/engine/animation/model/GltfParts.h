#pragma once

#include <memory>
#include <optional>
#include <string>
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
/// The lighter stand-in that "coarser" in a mesh's extras names, and the share of the view's height below which it is
/// drawn.
struct CoarserLink {
    int mesh;
    float below;
};
/// None when the mesh names none.
std::optional<CoarserLink> FindCoarser(const tinygltf::Model& gltf, int mesh);
/// A stand-in must have as many parts as its mesh, each drawn with the same material.
void CheckCoarserParts(const std::string& meshName, int parts, int coarserParts);
void LinkCoarser(Mesh& mesh, AssetRef<Mesh> coarser, float below);
std::shared_ptr<AnimationClip> ImportClip(const tinygltf::Model& gltf, const tinygltf::Animation& source);

}  // namespace driftline

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Matrix.h"

namespace tinygltf {
class Model;
}

namespace driftline {

class Mesh;

/// The meshes of a binary glTF file. Each is read from the file when it is wanted and let go when nothing holds it: a
/// character's file has every outfit in it, and a look wears one.
class ModelMeshes {
public:
    /// Keeps how `gltf`'s meshes are laid out in its buffer, whose bytes are read from `binaryStart` of `file` as
    /// each mesh is made.
    ModelMeshes(std::filesystem::path file, std::size_t binaryStart, const tinygltf::Model& gltf);
    ~ModelMeshes();

    const std::string& NameOf(int mesh) const;
    /// The same mesh for as long as anyone holds it. Throws a DataError when the file no longer holds it.
    AssetRef<Mesh> Get(int mesh);
    /// Those of the skin that shows the mesh, which its coarser stand-in shares.
    void SetBindPoses(int mesh, const std::vector<Matrix4>& poses);

private:
    AssetRef<Mesh> Make(int mesh);
    /// The wanted meshes alone, with the bytes that they read.
    tinygltf::Model ReadPart(const std::vector<int>& meshes) const;

    std::filesystem::path file_;
    std::size_t binaryStart_;
    std::size_t binaryLength_;
    std::unique_ptr<tinygltf::Model> layout_;
    std::vector<std::weak_ptr<Mesh>> made_;
    std::vector<std::vector<Matrix4>> bindPoses_;
};

}  // namespace driftline

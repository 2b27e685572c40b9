/*
 * Reads single meshes of a binary glTF file on demand. The constructor keeps the accessors, buffer
 * views and meshes but none of the buffer's bytes. Get returns a mesh that is still held, or has
 * Make build it from the small model that ReadPart assembles out of the file. Make copies the bind
 * poses into each mesh that it builds, so SetBindPoses has to come before the Get that makes the
 * mesh.
 */
#include "engine/animation/model/ModelMeshes.h"

#include <tiny_gltf.h>

#include <fstream>
#include <map>

#include "engine/animation/model/GltfParts.h"
#include "engine/assets/DataNode.h"
#include "engine/render/Mesh.h"

namespace driftline {
namespace {

/// The file's accessor and view indices in a part, renumbered as they are first met.
class Renumbering {
public:
    explicit Renumbering(const tinygltf::Model& layout) : layout_(layout) {}

    // The new index is the part's size before the push, so file accessors 7, 3, 7 become 0, 1, 0
    // and the second 7 copies nothing.
    int Accessor(int index, tinygltf::Model& part) {
        const auto [entry, isNew] = accessors_.emplace(index, static_cast<int>(part.accessors.size()));
        if (!isNew) return entry->second;
        tinygltf::Accessor& accessor = part.accessors.emplace_back(layout_.accessors.at(index));
        // The reference into part.accessors stays valid here because View only grows
        // part.bufferViews.
        accessor.bufferView = View(accessor.bufferView, part);
        return entry->second;
    }

private:
    int View(int index, tinygltf::Model& part) {
        const auto [entry, isNew] = views_.emplace(index, static_cast<int>(part.bufferViews.size()));
        if (isNew) part.bufferViews.push_back(layout_.bufferViews.at(index));
        return entry->second;
    }

    const tinygltf::Model& layout_;
    std::map<int, int> accessors_;
    std::map<int, int> views_;
};

}  // namespace

ModelMeshes::ModelMeshes(std::filesystem::path file, std::size_t binaryStart, const tinygltf::Model& gltf)
    : file_(std::move(file)),
      binaryStart_(binaryStart),
      binaryLength_(gltf.buffers.empty() ? 0 : gltf.buffers.front().data.size()),
      layout_(std::make_unique<tinygltf::Model>()),
      made_(gltf.meshes.size()),
      bindPoses_(gltf.meshes.size()) {
    layout_->accessors = gltf.accessors;
    layout_->bufferViews = gltf.bufferViews;
    layout_->meshes = gltf.meshes;
}

ModelMeshes::~ModelMeshes() = default;

const std::string& ModelMeshes::NameOf(int mesh) const {
    return layout_->meshes.at(mesh).name;
}

void ModelMeshes::SetBindPoses(int mesh, const std::vector<Matrix4>& poses) {
    bindPoses_.at(mesh) = poses;
    if (const std::optional<CoarserLink> coarser = FindCoarser(*layout_, mesh)) bindPoses_.at(coarser->mesh) = poses;
}

AssetRef<Mesh> ModelMeshes::Get(int mesh) {
    // The lock both tests and holds the mesh; it gives null when the mesh was never made or has
    // been let go.
    if (AssetRef<Mesh> held = made_.at(mesh).lock()) return held;
    try {
        return Make(mesh);
    } catch (const DataError&) {
        // ReadPart's errors already start with the file, so they pass unchanged; others, such as
        // an index that at() refuses, get it put in front below.
        throw;
    } catch (const std::exception& error) {
        throw DataError(file_.string() + ": " + error.what());
    }
}

AssetRef<Mesh> ModelMeshes::Make(int mesh) {
    const std::optional<CoarserLink> link = FindCoarser(*layout_, mesh);
    // A coarser mesh that is still held is linked as it is; otherwise it joins the wanted list and
    // is built in the same pass.
    AssetRef<Mesh> coarser = link ? made_.at(link->mesh).lock() : nullptr;
    std::vector<int> wanted{mesh};
    if (link && !coarser) wanted.push_back(link->mesh);
    const tinygltf::Model part = ReadPart(wanted);
    // Holds the new meshes until the end of the call, since made_ has only weak references to
    // them.
    std::vector<AssetRef<Mesh>> made;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        made.push_back(ImportMesh(part, part.meshes[i]));
        made.back()->bindPoses = bindPoses_[wanted[i]];
        made_[wanted[i]] = made.back();
    }
    // When the coarser mesh was built here it was the second one wanted, so it is the last one
    // made.
    if (link) LinkCoarser(*made.front(), coarser ? coarser : made.back(), link->below);
    return made.front();
}

tinygltf::Model ModelMeshes::ReadPart(const std::vector<int>& meshes) const {
    tinygltf::Model part;
    // One numbering serves all the wanted meshes, so an accessor or view that they share is copied
    // and read once.
    Renumbering renumbering(*layout_);
    for (const int mesh : meshes) {
        tinygltf::Mesh& copy = part.meshes.emplace_back(layout_->meshes.at(mesh));
        for (tinygltf::Primitive& primitive : copy.primitives) {
            for (auto& [attribute, accessor] : primitive.attributes) accessor = renumbering.Accessor(accessor, part);
            // A negative index marks a primitive without indices and is left alone.
            if (primitive.indices >= 0) primitive.indices = renumbering.Accessor(primitive.indices, part);
        }
    }
    std::ifstream in(file_, std::ios::binary);
    std::vector<unsigned char>& bytes = part.buffers.emplace_back().data;
    for (tinygltf::BufferView& view : part.bufferViews) {
        // A view may end exactly at the buffer's end: of 1000 bytes, offset 900 with length 100
        // passes and length 101 throws.
        if (view.buffer != 0 || view.byteOffset + view.byteLength > binaryLength_) {
            throw DataError(file_.string() + ": a mesh reads past the file's buffer");
        }
        // Views are packed end to end, so views of 48 and 12 bytes start at 0 and 48 whatever
        // their offsets in the file.
        const std::size_t start = bytes.size();
        bytes.resize(start + view.byteLength);
        // Needs the view's offset in the file, so it has to come before byteOffset is overwritten
        // below.
        in.seekg(static_cast<std::streamoff>(binaryStart_ + view.byteOffset));
        in.read(reinterpret_cast<char*>(bytes.data() + start), static_cast<std::streamsize>(view.byteLength));
        // A failed open, a failed seek and a short read all end up here.
        if (!in) throw DataError(file_.string() + " has changed since it was loaded");
        view.buffer = 0;
        view.byteOffset = start;
    }
    return part;
}

}  // namespace driftline

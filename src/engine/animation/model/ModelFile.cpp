/*
 * Loads a binary glTF file into a tree of nodes and a set of clips, and can build scene objects
 * from that tree. Load parses the bytes, test-builds all meshes, then imports materials, nodes and
 * animations. Nodes don't hold meshes themselves: they share one ModelMeshes and keep an index
 * into it, from which LoadMesh fetches on demand. Names tie the rest together, since bones and
 * clip targets are referred to by node name.
 */
#include "engine/animation/model/ModelFile.h"

#include <tiny_gltf.h>

#include <cstring>

#include "engine/animation/model/GltfAccessor.h"
#include "engine/animation/model/GltfParts.h"
#include "engine/assets/Assets.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace driftline {
namespace {

constexpr int kMaxDepth = 64;  // A damaged file's nodes may form a loop.

/// Textures decode their pictures when they are first drawn.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    // Reports success without decoding; the bytes are later handed to Texture::FromEncoded.
    image->image.assign(bytes, bytes + size);
    return true;
}

tinygltf::Model Parse(const std::string& bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepEncoded, nullptr);
    tinygltf::Model gltf;
    std::string error, warning;
    if (!parser.LoadBinaryFromMemory(&gltf, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        throw std::runtime_error(error);
    }
    return gltf;
}

// The value passed in supplies whatever the file leaves out, such as the identity for a node
// without a rotation.
Vector4 ToVector(const std::vector<double>& numbers, Vector4 value) {
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 4); ++i)
        value[i] = static_cast<float>(numbers[i]);
    return value;
}

/// Where the binary chunk's bytes start, after the file's header, its text chunk and the binary chunk's own header.
std::size_t BinaryStart(const std::string& bytes) {
    constexpr std::size_t kFileHeader = 12, kChunkHeader = 8;
    std::uint32_t textLength = 0;
    // The text chunk's length is the first number of its header, straight after the file header.
    // With a length of 1000 the result is 12 + 8 + 1000 + 8 = 1028.
    if (bytes.size() >= kFileHeader + 4) std::memcpy(&textLength, bytes.data() + kFileHeader, sizeof textLength);
    return kFileHeader + kChunkHeader + textLength + kChunkHeader;
}

/// Every mesh is made once here, one at a time, so that a damaged one, or a stand-in that can't serve, is refused with
/// its file. None is kept: a node's mesh is read again when it is shown.
void CheckMeshes(const tinygltf::Model& gltf) {
    std::vector<int> parts;
    for (const tinygltf::Mesh& mesh : gltf.meshes) parts.push_back(ImportMesh(gltf, mesh)->SubMeshCount());
    // Needs a loop of its own, because a link may point to a mesh later in the file.
    for (std::size_t mesh = 0; mesh < parts.size(); ++mesh) {
        if (const std::optional<CoarserLink> link = FindCoarser(gltf, static_cast<int>(mesh))) {
            CheckCoarserParts(gltf.meshes[mesh].name, parts[mesh], parts.at(link->mesh));
        }
    }
}

class NodeImporter {
public:
    NodeImporter(const tinygltf::Model& gltf, std::shared_ptr<ModelMeshes> meshes)
        : gltf_(gltf), meshes_(std::move(meshes)) {
        // Made once, in the file's order, so that a primitive's material index applies directly
        // and nodes share the materials.
        for (const tinygltf::Material& material : gltf.materials) materials_.push_back(ImportMaterial(gltf, material));
    }

    std::vector<ModelNode> ImportAll(const std::vector<int>& indices, int depth = 0) {
        // Each node asks for its children at depth + 1 even when it has none, so a chain of 64
        // nodes passes and one of 65 is refused. This is also what ends a loop.
        if (depth > kMaxDepth) throw std::runtime_error("the nodes are nested too deeply");
        std::vector<ModelNode> nodes;
        for (int index : indices) nodes.push_back(Import(gltf_.nodes.at(index), depth));
        return nodes;
    }

private:
    ModelNode Import(const tinygltf::Node& source, int depth) {
        // Only the three separate parts are read below, so a matrix would otherwise be lost
        // without notice.
        if (!source.matrix.empty()) throw std::runtime_error("nodes must be placed by translation, rotation and scale");
        ModelNode node;
        node.name = source.name;
        node.position = Vector3(ToVector(source.translation, Vector4(0)) * kMirrorVector);
        // Mirroring in x keeps a turn about the x axis and reverses those about y and z: (0, 0.7,
        // 0, 0.7) becomes (0, -0.7, 0, 0.7).
        const Vector4 rotation = ToVector(source.rotation, {0, 0, 0, 1}) * kMirrorQuaternion;
        node.rotation = Quaternion(rotation.w, rotation.x, rotation.y, rotation.z);
        node.scale = Vector3(ToVector(source.scale, Vector4(1)));
        if (source.mesh >= 0) AttachMesh(source.mesh, node);
        // Has to follow AttachMesh, whose mesh index AttachSkin uses to store the bind poses. A
        // skin on a node without a mesh is ignored.
        if (source.mesh >= 0 && source.skin >= 0) AttachSkin(gltf_.skins.at(source.skin), node);
        node.children = ImportAll(source.children, depth + 1);
        return node;
    }

    void AttachMesh(int mesh, ModelNode& node) const {
        node.meshes = meshes_;
        node.meshIndex = mesh;
        for (const tinygltf::Primitive& primitive : gltf_.meshes[mesh].primitives) {
            // One material for each primitive, in order, to match the sub-meshes of ImportMesh. A
            // primitive that names none gets a standard one with default values.
            node.materials.push_back(primitive.material < 0 ? ImportMaterial(gltf_, {})
                                                            : materials_.at(primitive.material));
        }
    }

    void AttachSkin(const tinygltf::Skin& skin, ModelNode& node) const {
        if (skin.joints.size() > DrawItem::kMaxBones) throw std::runtime_error("a skin has too many joints");
        // The skeleton is optional in a skin; without it the first joint serves as root. A skin
        // without joints throws here.
        node.rootBoneName = gltf_.nodes.at(skin.skeleton >= 0 ? skin.skeleton : skin.joints.at(0)).name;
        const std::vector<Vector4> columns = ReadAccessor(gltf_, skin.inverseBindMatrices);
        const Matrix4 mirror = ComposeMatrix({}, {}, Vector3(kMirrorVector));
        std::vector<Matrix4> poses;
        for (std::size_t i = 0; i < skin.joints.size(); ++i) {
            // Checking the last of the joint's four columns covers the other three: joint 2 checks
            // column 11 and steps back to 8.
            const Vector4* column = &columns.at(4 * i + 3) - 3;
            // Takes a mirrored vertex back to the file's space, applies the file's matrix there
            // and mirrors the result again. The mirror is its own inverse, so the same matrix
            // serves on both sides.
            poses.push_back(mirror * Matrix4(column[0], column[1], column[2], column[3]) * mirror);
            node.boneNames.push_back(gltf_.nodes.at(skin.joints[i]).name);
        }
        meshes_->SetBindPoses(node.meshIndex, poses);
    }

    // Held by reference, so the parsed model must outlive the importer.
    const tinygltf::Model& gltf_;
    std::shared_ptr<ModelMeshes> meshes_;
    std::vector<AssetRef<Material>> materials_;
};

}  // namespace

AssetRef<ModelFile> ModelFile::Load(const std::string& file) {
    // Outside the try block, so a failure to read the file is passed on as it is, without the
    // prefix added below.
    const std::string bytes = Assets::ReadFile(file);
    try {
        const tinygltf::Model gltf = Parse(bytes);
        CheckMeshes(gltf);
        auto meshes = std::make_shared<ModelMeshes>(Assets::Locate(file), BinaryStart(bytes), gltf);
        auto model = std::make_shared<ModelFile>();
        // The default scene is -1 when the file names none, and the first is taken then. A file
        // without scenes throws.
        const std::vector<int>& nodes = gltf.scenes.at(std::max(gltf.defaultScene, 0)).nodes;
        model->root.children = NodeImporter(gltf, std::move(meshes)).ImportAll(nodes);
        // When two animations share a name, the later one replaces the earlier.
        for (const tinygltf::Animation& clip : gltf.animations) model->clips[clip.name] = ImportClip(gltf, clip);
        return model;
    } catch (const std::exception& error) {
        throw DataError(file + ": " + error.what());
    }
}

AssetRef<Mesh> ModelFile::FindMesh(std::string_view meshName) const {
    const ModelNode* found = nullptr;
    root.ForEach([&](const ModelNode& node) {
        // Nothing stops the walk at a match, so the last matching node is used. HasMesh comes
        // first because a node without a mesh has no ModelMeshes to ask.
        if (node.HasMesh() && node.meshes->NameOf(node.meshIndex) == meshName) found = &node;
    });
    return found ? found->LoadMesh() : nullptr;
}

const ModelNode* ModelNode::Find(std::string_view wanted) const {
    if (name == wanted) return this;
    for (const ModelNode& child : children) {
        if (const ModelNode* found = child.Find(wanted)) return found;
    }
    return nullptr;
}

SceneObject& ModelNode::Instantiate(SceneObject& parent) const {
    SceneObject& object = SceneObject::Create(name, &parent);
    // Each child is made under the object created here, so the layer passes down the whole tree.
    object.layer = parent.layer;
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
    if (HasMesh()) {
        object.AddComponent<MeshFilter>().mesh = LoadMesh();
        object.AddComponent<MeshRenderer>().materials = materials;
    }
    for (const ModelNode& child : children) child.Instantiate(object);
    return object;
}

}  // namespace driftline

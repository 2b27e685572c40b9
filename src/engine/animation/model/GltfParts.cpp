/*
 * Converts meshes, materials and animations of a parsed glTF model into engine assets, mirroring
 * positions, normals and key values in x on the way. ImportMesh gathers the vertices and triangles
 * of all primitives into one mesh, and ImportClip gathers channels with the same key times into
 * track groups. FindCoarser only reads and checks a link to a lighter mesh; LinkCoarser sets it
 * once both meshes exist. Damaged or unsupported input ends in an exception, so no half-built
 * asset is returned.
 */
#include "engine/animation/model/GltfParts.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <map>
#include <ranges>
#include <span>
#include <stdexcept>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/model/GltfAccessor.h"
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace driftline {
namespace {

/// Appends a primitive's attribute to `list`, first padding for earlier primitives that lacked it.
template <class T>
void AppendAttribute(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive, const char* attribute,
                     std::size_t firstVertex, std::vector<T>& list, const auto& convert) {
    const auto found = primitive.attributes.find(attribute);
    if (found == primitive.attributes.end()) return;
    // If a first primitive of 100 vertices has no colours and the second has, 100 white entries go
    // in first, so that entry 100 belongs to vertex 100. Gaps after the last primitive with the
    // attribute are not filled here.
    list.resize(firstVertex, convert(Vector4(1)));
    for (const Vector4& element : ReadAccessor(gltf, found->second)) list.push_back(convert(element));
}

void AppendVertices(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive, Mesh& mesh) {
    // Taken before the positions are appended, because the other attributes pad up to this count
    // and not to the new one.
    const std::size_t first = mesh.vertices.size();
    const auto mirrored = [](Vector4 v) { return Vector3(v * kMirrorVector); };
    AppendAttribute(gltf, primitive, "POSITION", first, mesh.vertices, mirrored);
    AppendAttribute(gltf, primitive, "NORMAL", first, mesh.normals, mirrored);
    // Texture rows count from the top in glTF, so v is flipped: 0.25 becomes 0.75.
    AppendAttribute(gltf, primitive, "TEXCOORD_0", first, mesh.uv0, [](Vector4 v) { return Vector2(v.x, 1 - v.y); });
    AppendAttribute(gltf, primitive, "COLOR_0", first, mesh.colors, [](Vector4 v) {
        return Color{v.x, v.y, v.z, v.w};
    });
    AppendAttribute(gltf, primitive, "WEIGHTS_0", first, mesh.weights, [](Vector4 v) { return v; });
    AppendAttribute(gltf, primitive, "JOINTS_0", first, mesh.joints, [](Vector4 v) {
        return std::array{std::uint8_t(v.x), std::uint8_t(v.y), std::uint8_t(v.z), std::uint8_t(v.w)};
    });
    if (mesh.vertices.size() > Mesh::kMaxVertices) throw std::runtime_error("a mesh has more than 65535 vertices");
}

void AppendTriangles(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive, int firstVertex, Mesh& mesh) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || primitive.indices < 0) {
        throw std::runtime_error("only indexed triangles are supported");
    }
    const std::vector<Vector4> indices = ReadAccessor(gltf, primitive.indices);
    const auto vertex = [&](std::size_t i) {
        // Indices count from the primitive's own first vertex: with firstVertex 100, index 5 means
        // vertex 105. The range is tested before the cast to int, and in a form that also refuses
        // NaN.
        const float index = static_cast<float>(firstVertex) + indices[i].x;
        if (!(index >= 0 && index < mesh.vertices.size())) throw std::runtime_error("a triangle lacks a vertex");
        return static_cast<int>(index);
    };
    const int firstIndex = static_cast<int>(mesh.triangles.size());
    // Mirroring in x turns a triangle's winding round, so its last two corners are swapped: 0, 1,
    // 2 is stored as 0, 2, 1. One or two indices left over at the end are dropped.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) mesh.AddTriangle(vertex(i), vertex(i + 2), vertex(i + 1));
    mesh.subMeshes.push_back({firstIndex, static_cast<int>(mesh.triangles.size()) - firstIndex});
}

/// Cuts the triangles into the stretches that `counts` gives, in order, each with the bounds of its own vertices.
void CutIntoSections(const tinygltf::Value& counts, Mesh& mesh) {
    const int total = static_cast<int>(mesh.triangles.size());
    const auto refuse = [&] {
        throw std::runtime_error("the sections of the mesh \"" + mesh.name + "\" do not cover its triangles");
    };
    // The counts run through the triangle list as a whole, so they can't be combined with several
    // sub-meshes.
    if (!counts.IsArray() || mesh.subMeshes.size() > 1) refuse();
    int first = 0;
    for (std::size_t i = 0; i < counts.ArrayLen(); ++i) {
        const tinygltf::Value& entry = counts.Get(static_cast<int>(i));
        const int count = entry.IsNumber() ? entry.GetNumberAsInt() : 0;
        // With 12 indices in all, counts of 6 and 6 pass, while 6 and 9 fail because only 6 are
        // left. Anything that isn't a number counts as 0 and is refused. The bounds below rely on
        // this check to stay inside the list.
        if (count <= 0 || count % 3 != 0 || count > total - first) refuse();
        const auto corners = std::span(mesh.triangles).subspan(first, count) |
                             std::views::transform([&](Mesh::Index vertex) { return mesh.vertices[vertex]; });
        mesh.sections.push_back({{first, count}, Bounds::Around(corners)});
        first += count;
    }
    // Triangles after the last section would belong to none.
    if (first != total) refuse();
}

Color ToColor(const std::vector<double>& factors) {
    // Factors that the file leaves out count as 1, so an emissive colour of three numbers gets an
    // alpha of 1.
    const auto at = [&](std::size_t i) { return i < factors.size() ? static_cast<float>(factors[i]) : 1.0f; };
    return {at(0), at(1), at(2), at(3)};
}

AssetRef<Material> MakeStandardMaterial(const tinygltf::Model& gltf, const tinygltf::Material& source) {
    auto material = std::make_shared<Material>(Shader::Find("Standard"));
    material->SetColor("_Color", ToColor(source.pbrMetallicRoughness.baseColorFactor));
    if (!source.emissiveFactor.empty()) material->SetColor("_EmissionColor", ToColor(source.emissiveFactor));
    if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
        // The image still holds its encoded bytes, because the parser was told not to decode
        // pictures.
        material->SetTexture("_MainTex", Texture::FromEncoded(gltf.images.at(gltf.textures.at(texture).source).image));
    }
    if (source.doubleSided) material->SetInt("_Cull", 0);
    return material;
}

/// A channel's values, one for each key, before its group lays them out with the other tracks'.
struct ImportedTrack {
    AnimatedProperty property;
    std::vector<Vector4> values;
};

/// The tracks of a group in the making.
struct ImportedGroup {
    TrackGroup group;
    std::vector<std::vector<Vector4>> byTrack;
};

ImportedTrack ImportTrack(const tinygltf::Model& gltf, const tinygltf::AnimationChannel& channel, int output) {
    const std::string& path = channel.target_path;
    // Only translation needs another name; rotation and scale are called the same in a
    // PropertyBinding. The last argument marks the target as a bone, so a missing one is not
    // reported.
    ImportedTrack track{{gltf.nodes.at(channel.target_node).name, path == "translation" ? "position" : path, true},
                        ReadAccessor(gltf, output)};
    Vector4 previous(0);
    for (Vector4& value : track.values) {
        if (path == "translation") value *= kMirrorVector;
        if (path == "rotation") value *= kMirrorQuaternion;
        // A quaternion and its negative are the same rotation, but blending between opposite signs
        // takes the long way round. Each key is compared with the one before it as already
        // flipped, so the choice carries along the track. The first is never flipped, since its
        // dot product with zero is 0.
        if (path == "rotation" && glm::dot(previous, value) < 0) value = -value;
        previous = value;
    }
    return track;
}

}  // namespace

AssetRef<Mesh> ImportMesh(const tinygltf::Model& gltf, const tinygltf::Mesh& source) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = source.name;
    std::map<std::map<std::string, int>, int> firstVertexOf;  // Primitives may share one set of vertices.
    for (const tinygltf::Primitive& primitive : source.primitives) {
        // The key is the full set of attribute accessors, and the value is where its vertices
        // begin. The vertex count must be read before AppendVertices adds to it. A second
        // primitive with the same set finds the entry and adds only triangles.
        const auto [entry, isNew] = firstVertexOf.emplace(primitive.attributes, mesh->vertices.size());
        if (isNew) AppendVertices(gltf, primitive, *mesh);
        AppendTriangles(gltf, primitive, entry->second, *mesh);
    }
    // AppendAttribute pads only before a primitive that has the attribute, so a list can still be
    // short when the last primitives lack it. An empty list stays empty.
    if (!mesh->uv0.empty()) mesh->uv0.resize(mesh->vertices.size(), Vector2(0));
    if (!mesh->colors.empty()) mesh->colors.resize(mesh->vertices.size(), Color{1, 1, 1, 1});
    // Also covers a mesh without any normals, whose list is empty.
    if (mesh->normals.size() != mesh->vertices.size()) mesh->RecalculateNormals();
    // A large mesh of one material that a camera often sees only part of says how its triangles run in sections.
    if (source.extras.Has("sections")) CutIntoSections(source.extras.Get("sections"), *mesh);
    mesh->Apply();
    return mesh;
}

std::optional<CoarserLink> FindCoarser(const tinygltf::Model& gltf, int mesh) {
    const tinygltf::Mesh& source = gltf.meshes.at(mesh);
    if (!source.extras.Has("coarser")) return std::nullopt;
    const tinygltf::Value& link = source.extras.Get("coarser");
    // Stands in for both entries when the link is not an object, so that the checks below refuse
    // it. The references may be bound to it, so it has to live as long as they do.
    const tinygltf::Value none;
    const tinygltf::Value& name = link.IsObject() ? link.Get("mesh") : none;
    const tinygltf::Value& below = link.IsObject() ? link.Get("below") : none;
    // A stand-in with one of its own could lead back here, and the meshes would hold each other for ever.
    const auto stand = std::ranges::find_if(gltf.meshes, [&](const tinygltf::Mesh& other) {
        return name.IsString() && other.name == name.Get<std::string>() && !other.extras.Has("coarser");
    });
    if (stand == gltf.meshes.end() || !below.IsNumber() || !(below.GetNumberAsDouble() > 0)) {
        throw std::runtime_error("the mesh \"" + source.name + "\" names no coarser mesh that it can use");
    }
    return CoarserLink{static_cast<int>(stand - gltf.meshes.begin()), static_cast<float>(below.GetNumberAsDouble())};
}

// Compares bare counts, so it also serves ModelFile's check, which has let go of the meshes by
// then.
void CheckCoarserParts(const std::string& meshName, int parts, int coarserParts) {
    if (coarserParts != parts) throw std::runtime_error("the coarser mesh of \"" + meshName + "\" has other parts");
}

void LinkCoarser(Mesh& mesh, AssetRef<Mesh> coarser, float below) {
    CheckCoarserParts(mesh.name, mesh.SubMeshCount(), coarser->SubMeshCount());
    mesh.coarser = std::move(coarser);
    mesh.coarserBelow = below;
}

AssetRef<Material> ImportMaterial(const tinygltf::Model& gltf, const tinygltf::Material& source) {
    AssetRef<Material> material = source.extras.Has("material")
                                      ? Assets::Load<Material>(source.extras.Get("material").Get<std::string>())->Copy()
                                      : MakeStandardMaterial(gltf, source);
    // Names the copy, which leaves the loaded asset's own name alone.
    material->name = source.name;
    return material;
}

std::shared_ptr<AnimationClip> ImportClip(const tinygltf::Model& gltf, const tinygltf::Animation& source) {
    // Channels that share a time accessor and an easing share a group, so their key times are read
    // and stored once. Ten bones keyed at the same times with the same easing make one group of
    // many tracks.
    std::map<std::pair<int, KeyEase>, ImportedGroup> groups;
    for (const tinygltf::AnimationChannel& channel : source.channels) {
        const tinygltf::AnimationSampler& sampler = source.samplers.at(channel.sampler);
        // Every interpolation other than STEP is taken as linear. A cubic spline stores three
        // values for each key, so 10 keys come with 30 values and the count check below refuses
        // it.
        const KeyEase ease = sampler.interpolation == "STEP" ? KeyEase::Step : KeyEase::Linear;
        auto& [group, byTrack] = groups[{sampler.input, ease}];
        // True only for the group's first channel, since ReadAccessor throws rather than return
        // nothing.
        if (group.keys.empty()) {
            for (const Vector4& time : ReadAccessor(gltf, sampler.input)) group.keys.push_back({time.x, ease});
        }
        ImportedTrack track = ImportTrack(gltf, channel, sampler.output);
        if (track.values.size() != group.keys.size()) {
            throw std::runtime_error("the clip \"" + source.name + "\" needs exactly one value for each key");
        }
        // Both lists must grow together: values at one index belong to the property at the same
        // index.
        group.properties.push_back(std::move(track.property));
        byTrack.push_back(std::move(track.values));
    }
    auto clip = std::make_shared<AnimationClip>();
    for (auto& [input, imported] : groups) {
        // Laid out only now, when all tracks of the group are known.
        imported.group.SetValues(imported.byTrack);
        clip->Add(std::move(imported.group));
    }
    return clip;
}

}  // namespace driftline

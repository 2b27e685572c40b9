/*
 * Makes shaders, meshes, materials and render textures available by name. ShaderLibrary parses the
 * shader files when it is constructed, and Shader::Find looks them up there. Materials and render
 * textures go from a JSON file through LoadFromJson to their FromData, which refuses bad values by
 * way of the reader; a material's shader name is resolved through Find on the way. Meshes are
 * either built by Primitives or taken out of a model file.
 */
#include <malloc.h>

#include <map>

#include "engine/animation/model/ModelFile.h"
#include "engine/assets/ReadData.h"
#include "engine/core/Service.h"
#include "engine/core/Timeline.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"

namespace driftline {
namespace {

// Holds one reference to every shader it lists, which OnPhase relies on to tell those that nobody
// else uses.
struct ShaderLibrary : EngineService {
    ShaderLibrary() {
        const auto read = [](const std::string& file) { return Assets::ReadFile("shaders/" + file); };
        for (const std::string& file : Assets::List("shaders", ".shader")) {
            // The folder is cut off the listed name because `read` puts it in front again.
            AssetRef<Shader> shader = Shader::Parse(file.substr(file.find('/') + 1) + ".shader", read);
            // Keyed by the name the shader itself carries, not its file's; of two with the same
            // name, the later one listed stays.
            byName[shader->name] = shader;
        }
    }

    /// Once the last scene's assets are dropped, the programs compiled for shaders that no material holds any more
    /// go too: each holds a megabyte or more of the driver's memory, and a shader drawn again compiles again.
    void OnPhase(FramePhase phase) override {
        const double loaded = Service<Timeline>().sceneLoadTime;
        // Acts once per scene load, at the first Draw phase that sees a new load time. Exact
        // comparison works because the value is copied, not computed. A load time of 0 equals the
        // initial value and releases nothing.
        if (phase != FramePhase::Draw || loaded == releasedAfter) return;
        releasedAfter = loaded;
        for (const auto& [name, shader] : byName) {
            // A count of 1 is the map's own reference. Only the graphics side is released: the
            // parsed shader stays listed, so Find still gives it.
            if (shader.use_count() == 1) shader->gpu.Release();
        }
        // The driver frees a program in many small blocks among others that stay, which only a trim gives back to
        // the system; before the new scene's first frame, whose uploads are the menus' highest memory.
        malloc_trim(0);
    }

    // std::less<> lets Find search with a string_view without building a string.
    std::map<std::string, AssetRef<Shader>, std::less<>> byName;
    double releasedAfter = 0;
};

// A material as written in data. The optional fields tell "not given" from a value, so that what
// is left out keeps what `base` has.
struct MaterialData {
    AssetRef<Material> base;
    std::optional<std::string> shader;
    std::optional<int> renderQueue;
    std::vector<std::string> keywords;
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, Vector4> vectors;
    OrderedMap<std::string, AssetRef<Texture>> textures;
    REFLECT(MaterialData, base, shader, renderQueue, keywords, floats, colors, vectors, textures)
};

template <class T>
AssetRef<T> LoadFromJson(const std::string& name) {
    return T::FromData(DataReader(Assets::ReadJson(name), name + ".json"));
}

}  // namespace

AssetRef<Shader> Shader::Find(std::string_view name) {
    const auto& shaders = Service<ShaderLibrary>().byName;
    const auto found = shaders.find(name);
    return found == shaders.end() ? nullptr : found->second;
}

AssetRef<Mesh> Mesh::Load(const std::string& name) {
    if (name == "builtin/quad") return Primitives::Quad(Vector2(1), 2, 2);
    if (name == "builtin/plane") return Primitives::Plane(Vector2(1), 2, 2);
    if (name == "builtin/cube") return Primitives::Cube();
    if (name == "builtin/sphere") return Primitives::Sphere();
    if (name == "builtin/small_sphere") return Primitives::Sphere(true);
    // The part before the first '#' names the model, the rest a mesh in it: "a/b#c" looks for "c"
    // in "a/b". A model without that mesh falls through to the error below.
    if (const std::size_t mark = name.find('#'); mark != std::string::npos) {
        const AssetRef<ModelFile> model = Assets::Load<ModelFile>(name.substr(0, mark));
        if (AssetRef<Mesh> mesh = model->FindMesh(name.substr(mark + 1))) return mesh;
    }
    throw DataError("unknown mesh \"" + name + '"');
}

AssetRef<Material> Material::Load(const std::string& name) {
    return LoadFromJson<Material>(name);
}

AssetRef<Material> Material::FromData(const DataReader& data) {
    const auto fields = ReadAs<MaterialData>(data);
    // The base is an asset that others may share, so the changes below go to a copy. They must
    // come after it, so that the data's own values win.
    AssetRef<Material> material = fields.base ? fields.base->Copy() : std::make_shared<Material>();
    material->name.clear();
    if (fields.shader) material->shader = Shader::Find(*fields.shader);
    // Catches two cases: no shader named here or by the base, and a name that Find doesn't know,
    // which has just replaced the base's shader with null.
    if (!material->shader) data.Fail("\"shader\" must name a known shader");
    if (fields.renderQueue) material->renderQueue = *fields.renderQueue;
    // Keywords are only switched on here; data has no way to switch off one that the base brings.
    for (const std::string& keyword : fields.keywords) material->EnableKeyword(keyword);
    for (const auto& [property, value] : fields.floats) material->SetFloat(property, value);
    for (const auto& [property, value] : fields.colors) material->SetColor(property, value);
    for (const auto& [property, value] : fields.vectors) material->SetVector(property, value);
    for (const auto& [property, value] : fields.textures) material->SetTexture(property, value);
    return material;
}

AssetRef<RenderTexture> RenderTexture::Load(const std::string& name) {
    return LoadFromJson<RenderTexture>(name);
}

AssetRef<RenderTexture> RenderTexture::FromData(const DataReader& data) {
    const int width = data.Member("width").Int(), height = data.Member("height").Int();
    if (width < 1 || height < 1) data.Fail("a render texture needs at least one pixel");
    const std::optional<DataReader> depth = data.FindMember("depth");
    // Without "depth" the buffer gets 24 bits, the constructor's own default; an explicit 0 is
    // passed on as it is.
    return std::make_shared<RenderTexture>(width, height, depth ? depth->Int() : 24);
}

}  // namespace driftline

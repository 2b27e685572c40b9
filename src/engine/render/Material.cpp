/*
 * Stores a material's values by name and looks them up, with the shader's declarations to fall
 * back on for vectors. Floats, integers and colours all pass through the vector map. A texture's
 * scale and offset share one vector there, under the texture's name with a suffix: scale in x and
 * y, offset in z and w.
 */
#include "engine/render/Material.h"

namespace driftline {
namespace {

/// The vector that holds a texture's scale and offset.
std::string TransformOf(std::string_view texture) {
    return std::string(texture) + "_ST";
}

/// Allocates only for a new key: most properties are set again every frame.
template <class Map, class Value>
void Store(Map& map, std::string_view key, Value value) {
    if (const auto found = map.find(key); found != map.end()) {
        found->second = std::move(value);
    } else {
        map.emplace(key, std::move(value));
    }
}

}  // namespace

// A stored value alone does not count, and without a shader the answer is no.
bool Material::HasProperty(std::string_view property) const {
    return shader && shader->FindProperty(property);
}

int Material::Queue() const {
    return renderQueue == kShaderQueue && shader ? shader->queue : renderQueue;
}

void Material::SetVector(std::string_view property, Vector4 value) {
    Store(values_, property, value);
}

Vector4 Material::GetVector(std::string_view property) const {
    // A value set on the material wins over the shader's default; with neither, the result is
    // zero.
    if (const auto found = values_.find(property); found != values_.end()) return found->second;
    const Shader::Property* declared = shader ? shader->FindProperty(property) : nullptr;
    return declared ? declared->value : Vector4(0);
}

Color Material::GetColor(std::string_view property) const {
    const Vector4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

void Material::SetTexture(std::string_view property, AssetRef<Texture> texture) {
    Store(textures_, property, std::move(texture));
}

AssetRef<Texture> Material::GetTexture(std::string_view property) const {
    const auto found = textures_.find(property);
    // There is no fallback to the shader here: a texture never set is null.
    return found == textures_.end() ? nullptr : found->second;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
    const std::string transform = TransformOf(property);
    // An offset set first must come with a scale of one, since zero would shrink the texture to a
    // single point: (0.5, 0) is stored as (1, 1, 0.5, 0).
    const Vector2 scale = values_.contains(transform) ? Vector2(GetVector(transform)) : Vector2(1);
    SetVector(transform, Vector4(scale, offset));
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const Vector4 transform = GetVector(TransformOf(property));
    return {transform.z, transform.w};
}

}  // namespace driftline

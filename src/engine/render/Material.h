/*
 * Describes a material as a shared shader with values, textures and keywords of its own. The typed
 * setters and getters are thin conversions around a single store of vectors, so setting a name as
 * a float and then as a colour overwrites the same entry. The shader may be null, and lookups then
 * see only what was set here.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Shader.h"

namespace driftline {

class DataReader;
class Texture;

/// A shader with values for its properties. Values are kept whether or not the shader declares them, so they survive
/// a change of shader; one that was never set reads as the shader's default.
class Material : public Asset {
public:
    using Keywords = std::set<std::string, std::less<>>;
    // Stands for "use the shader's queue"; Queue() returns it as it is when there is no shader.
    static constexpr int kShaderQueue = -1;

    AssetRef<Shader> shader;
    int renderQueue = kShaderQueue;

    Material() = default;
    explicit Material(AssetRef<Shader> shader) : shader(std::move(shader)) {}
    static AssetRef<Material> Load(const std::string& name);
    static AssetRef<Material> FromData(const DataReader& data);

    // The copy has its own values and keywords, so changing them leaves this material alone, but
    // it shares the shader and the textures.
    AssetRef<Material> Copy() const { return std::make_shared<Material>(*this); }

    /// Whether the shader declares it.
    bool HasProperty(std::string_view property) const;
    /// `renderQueue`, or the shader's own.
    int Queue() const;

    void SetVector(std::string_view property, Vector4 value);
    // Zeroes the other three components, so it cannot be used to change just the x of a vector.
    void SetFloat(std::string_view property, float value) { SetVector(property, {value, 0, 0, 0}); }
    // Kept as a float, which holds whole numbers exactly up to 16777216.
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetColor(std::string_view property, Color color) { SetVector(property, {color.r, color.g, color.b, color.a}); }
    Vector4 GetVector(std::string_view property) const;
    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    // Cuts off the fraction towards zero: 2.7 reads as 2 and -2.7 as -2.
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    Color GetColor(std::string_view property) const;

    void SetTexture(std::string_view property, AssetRef<Texture> texture);
    AssetRef<Texture> GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    // Erasing needs a key of the set's own type, unlike the lookup below. A keyword that is not
    // enabled is ignored.
    void DisableKeyword(std::string_view keyword) { keywords_.erase(std::string(keyword)); }
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }
    const Keywords& EnabledKeywords() const { return keywords_; }

private:
    // The transparent comparison lets a string_view be looked up without making a string.
    std::map<std::string, Vector4, std::less<>> values_;
    std::map<std::string, AssetRef<Texture>, std::less<>> textures_;
    Keywords keywords_;
};

}  // namespace driftline

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "ocean/WaveAnimation.h"
#include "ocean/WaveGenerator.h"
#include "ocean/curves/WaveBezier.h"
#include "ocean/shape/FoamMap.h"
#include "ocean/shape/GridFraction.h"
#include "ocean/shape/LookupBaker.h"

namespace driftline {
namespace {

// A ray toward the light starts this far behind the surface, so that it counts that surface too.
constexpr float kRayBias = 0.001f;

AssetRef<Texture> MakeMap(std::string name, int side, TextureFormat format, std::span<const Color> pixels,
                          bool readable) {
    auto map = std::make_shared<Texture>(side, side, format);
    map->name = std::move(name);
    map->wrap = TextureWrap::Clamp;
    map->readable = readable;
    map->SetPixels(pixels);
    return map;
}

/// 1 where the water between `point` and the light is thinnest, 0 from `maxDepth` on or where it is not one layer.
float Transmission(const WaveBezier& section, Vector2 point, Vector2 toLight, float maxDepth, float power) {
    Intersections2d hits = *section.Intersect2d(point - kRayBias * toLight, toLight);
    hits.RemoveBehindOrigin();
    if (hits.size() != 2) return 0;
    const float depth = std::abs(hits[1].tRay - hits[0].tRay) / maxDepth;
    return depth >= 0 && depth < 1 ? std::max(0.0f, 1 - std::pow(depth, power)) : 0;
}

}  // namespace

void WaveAnimation::RefreshTextures(bool force) {
    const bool baked = displacementArray && normalArray && toCrestArray;
    if (!baked && !force && !bakeOnDemand) {
        Log::Error("Requesting refresh textures during runtime - Rebuild textures for {}", name);
        return;
    }
    if (!CheckPlayable()) return;
    const int side = lookupMapResolution;
    if (side < 2 || foamLookupMapResolution < 2) {
        Log::Error("The maps of wave shape {} must be at least 2 texels wide", name);
        return;
    }
    if (!baked) BakeLookups(*this);
    for (const auto& array : {displacementArray, normalArray, toCrestArray}) {
        if (std::ssize(array->colorArray) == std::ptrdiff_t{side} * side) continue;
        Log::Error("The baked arrays of wave shape {} must hold {} x {} colours", name, side, side);
        return;
    }

    // The lookups are only drawn, and the graphics processor keeps the one copy of them.
    displacementMap =
        MakeMap(name + "_Displacement", side, TextureFormat::RGFloat, displacementArray->colorArray, false);
    normalMap = MakeMap(name + "_Normal", side, TextureFormat::RGFloat, normalArray->colorArray, false);
    toCrestMap = MakeMap(name + "_ToCrestPos", side, TextureFormat::RGFloat, toCrestArray->colorArray, false);
    // Arrays baked here go too (3.8 MiB): nothing else reads them, and the maps are only made again once forgotten,
    // when the arrays would be baked again anyway.
    if (!baked) {
        for (AssetRef<ScriptableColorArray>* array : {&displacementArray, &normalArray, &toCrestArray}) *array = nullptr;
    }
    if (!foamDensityTexture || force) {
        foamDensityTexture =
            MakeMap(name + "_Foam", foamLookupMapResolution, TextureFormat::RGBA8, BuildFoamMap(*this), true);
    }
}

void WaveAnimation::ForgetBuilt() {
    for (AssetRef<Texture>* texture : {&displacementMap, &normalMap, &toCrestMap, &foamDensityTexture}) {
        *texture = nullptr;
    }
    table_ = nullptr;
}

AssetRef<Texture> WaveAnimation::GenerateTransmission(const Light* light, int width, int height,
                                                      float maxTransmissionDepth, float transmissionPower,
                                                      const WaveGenerator& generator) {
    if (!CheckPlayable()) return nullptr;
    if (width < 2 || height < 2) {
        Log::Error("A transmission texture must be at least 2 x 2, not {} x {}", width, height);
        return nullptr;
    }
    const Vector2 toLight(-(light ? light->Object().Forward() : Normalized(Vector3(1, -1, 0))));
    auto texture = std::make_shared<Texture>(width, height, TextureFormat::R8);
    const std::span<std::uint8_t> bytes = texture->EditBytes();
    for (int i = 0; i < width; ++i) {
        WaveBezier& section = GetCurve(GridFraction(i, width));
        section.Scale(generator.pointSize.x, generator.pointSize.y, 1);
        for (int j = 0; j < height; ++j) {
            const Vector2 point(section.Position(GridFraction(j, height)));
            const float value = Transmission(section, point, toLight, maxTransmissionDepth, transmissionPower);
            bytes[i + width * j] = static_cast<std::uint8_t>(value * 255);
        }
    }
    return texture;
}

}  // namespace driftline

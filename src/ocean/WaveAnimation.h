#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Reflect.h"
#include "engine/math/KeyframeCurve.h"
#include "engine/math/Vector.h"
#include "ocean/shape/ScriptableColorArray.h"

namespace driftline {

class Light;
class SectionTable;
class Sprite;
class Template;
class Texture;
class WaveBezier;
class WaveGenerator;

/// The shape of one breaking wave over its whole life. Wave time runs from 0 to 1 and stands for `totalTime` seconds
/// of the curves; positions are unscaled, x across the wave toward the shore and y up.
class WaveAnimation : public Asset {
public:
    enum class FoamMapMethod {
        Crest,
        FoamEmitters,
        SimpleCrestTBased,
        SimpleCrestPosBased,
        SimplePrimaryEmitterTBased
    };
    REFLECT_NESTED_ENUM(FoamMapMethod, Crest, FoamEmitters, SimpleCrestTBased, SimpleCrestPosBased,
                        SimplePrimaryEmitterTBased)

    /// A point that moves over the wave's life.
    struct Track {
        KeyframeCurve x, y, z;

        Vector3 Position(float seconds) const {
            return {x.Evaluate(seconds), y.Evaluate(seconds), z.Evaluate(seconds)};
        }
        REFLECT(Track, x, y, z)
    };
    using WaveCrestAnim = Track;

    /// One control point of the cross-section.
    struct WaveElement : Track {
        KeyframeCurve r, g, b, a;

        REFLECT_DERIVED(WaveElement, Track, r, g, b, a)
    };

    /// A line of spray along the wave.
    struct WaveEmmiter : Track {
        std::string name;
        AssetRef<Template> particleSystemPrefab;
        AssetRef<Template> foamCylinderPrefab;
        KeyframeCurve rot;  ///< Of the emitting ribbon about z, in degrees.
        KeyframeCurve intensity;
        KeyframeCurve scale;  ///< Of the ribbon's width.

        REFLECT_DERIVED(WaveEmmiter, Track, name, particleSystemPrefab, foamCylinderPrefab, rot, intensity, scale)
    };

    /// A source of the foam on the water.
    struct WaveFoamEmmiter : Track {
        std::string name;
        KeyframeCurve foaminess;

        REFLECT_DERIVED(WaveFoamEmmiter, Track, name, foaminess)
    };

    AssetRef<Sprite> waveIcon;
    std::vector<WaveElement> points;  ///< 3n + 1, from the sea over the lip to the shore. Fixed once evaluated.
    std::vector<WaveEmmiter> emitters;
    std::vector<WaveFoamEmmiter> foamEmitters;
    std::optional<WaveCrestAnim> waveCrest;
    float totalTime = 0;
    AssetRef<Template> boundParticleSystems;  ///< When set, takes the place of `emitters`.

    // Riding, in wave time.
    float sweetSpotStart = 0;
    float sweetSpotEnd = 0;   ///< The largest float asks for the sweet spot to be read from the points' green.
    Vector2 pipeRange{0};     ///< The tube's mouth and its deep end; no tube unless y is above 0.
    Vector2 pipeDistance{2};  ///< From the crest to the line through the tube, unscaled, at those two ends.
    float pipeEntryPoint = 0;
    bool enableLimitT = false;
    Vector2 limitsT{0, 1};  ///< The surfer is drawn back into this range.
    bool enableLimitX = false;
    float limitMax = 10;
    KeyframeCurve limitsX;

    // The foam map.
    int foamLookupMapResolution = 512;
    FoamMapMethod useFoamEmitters = FoamMapMethod::FoamEmitters;
    Vector2 foamMaxCrestDistance{2};  ///< The reach on either side of the crest.
    float foamTimeFade = 0.05f;       ///< The share of the map faded out at each end of the wave's life.
    float foamBoost = 1;
    float foamMinimumFoaminess = 0.2f;
    float foamFadePerScanline = 0.05f;
    float foamTimeAttenuation = 0.9f;  ///< The share of a column's foam carried into the next.

    // What the water shader reads; see LookupBaker.h.
    int lookupMapResolution = 256;
    bool bakeOnDemand = false;  ///< Missing arrays are baked when first needed.
    AssetRef<ScriptableColorArray> displacementArray;
    AssetRef<ScriptableColorArray> normalArray;
    AssetRef<ScriptableColorArray> toCrestArray;
    AssetRef<Texture> displacementMap;
    AssetRef<Texture> normalMap;
    AssetRef<Texture> toCrestMap;
    AssetRef<Texture> foamDensityTexture;

    /// Whether it has a cross-section and a crest. Logs an error when it has not.
    bool CheckPlayable() const;

    /// The cross-section at wave time `t`: always the same object, overwritten by the next call from anywhere.
    WaveBezier& GetCurve(float t);
    /// The same object with the points alone overwritten, for whoever asks only where the water is: its colours are
    /// those of an earlier section.
    WaveBezier& GetOutline(float t);
    Vector3 GetCrest(float t) const { return waveCrest ? waveCrest->Position(t * totalTime) : Vector3(0); }

    float GetCenterSweetSpot();
    /// `range` receives half the sweet spot's width.
    float GetCenterSweetSpot(float& range);
    /// Makes the sweet spot the time from the first to the last moment at which any point is green.
    void ComputeSweetSpot();

    /// Builds the three lookup maps, and the foam map when it is missing or `force` is set. Arrays that it has to
    /// bake are let go once the maps are made.
    void RefreshTextures(bool force);
    /// Frees the textures that RefreshTextures built and the table of sections; each is built again when next needed.
    void ForgetBuilt();
    /// How much light comes through the water: wave time along x, the cross-section along y.
    AssetRef<Texture> GenerateTransmission(const Light* light, int width, int height, float maxTransmissionDepth,
                                           float transmissionPower, const WaveGenerator& generator);

    REFLECT(WaveAnimation, waveIcon, points, emitters, foamEmitters, waveCrest, totalTime, boundParticleSystems,
            sweetSpotStart, sweetSpotEnd, pipeRange, pipeDistance, pipeEntryPoint, enableLimitT, limitsT, enableLimitX,
            limitMax, limitsX, foamLookupMapResolution, useFoamEmitters, foamMaxCrestDistance, foamTimeFade, foamBoost,
            foamMinimumFoaminess, foamFadePerScanline, foamTimeAttenuation, lookupMapResolution, bakeOnDemand,
            displacementArray, normalArray, toCrestArray)

private:
    /// Made at the first section asked for since the shape was made or let go of what it built; the object that every
    /// section is written to stays, since callers may hold it.
    const SectionTable& Table();

    std::shared_ptr<const SectionTable> table_;
    std::shared_ptr<WaveBezier> wave_;
};

}  // namespace driftline

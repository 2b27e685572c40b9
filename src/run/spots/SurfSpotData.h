#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "run/spots/LevelInfo.h"
#include "run/spots/SurfSpot.h"

namespace driftline {

class Material;
class Sprite;
class Template;

/// A surf spot: its texts and pictures, its scenery, its waves and its stages.
class SurfSpotData : public Asset {
public:
    int spotIndex = 0;     ///< Its place in the stage list; these run 0, 1, 2... without gaps.
    std::string spotName;  ///< Equal to its key in the catalogue and to its `SurfSpotToString`.
    std::string contry;
    float heatTime = 90;
    AssetRef<Sprite> uiBackground;
    AssetRef<Sprite> uiThumb;
    AssetRef<Sprite> countryFlag;
    std::string waveTypesString;

    // In the menus.
    AssetRef<Template> menuTemplate;
    float fieldOfView = 30;
    Color ambientColorMenu{0.5f, 0.58f, 0.68f, 1};
    Color fogColor{0.78f, 0.88f, 0.94f, 1};
    float fogDensity = 0.0022f;

    // In a run.
    AssetRef<Template> ingameTemplate;
    AssetRef<Material> waterMaterial;
    AssetRef<Material> farWavesMaterial;
    Vector2 waveScale{0.3f, 0.3f};     ///< Across the wave, and its height.
    Vector2 waveScaleVariation{0, 0};  ///< Range of an amount added to both at each heat.
    Vector2 waveStretch{6, 6};         ///< Range of the stretch along the shore, drawn at each heat.
    bool overrideTimescaleZ = false;
    float timeScaleZ = 0.35f;
    bool overrideStartDistance = false;
    float startDistance = 100;

    // The menu surfer's run to the water.
    Vector3 waypoint{0};
    float delay = 0;  ///< From the start of the animation to the first step.
    float velocity = 0;
    float animatorVelocity = 1;

    std::vector<LevelInfo> levels;

    REFLECT(SurfSpotData, spotIndex, spotName, contry, heatTime, uiBackground, uiThumb, countryFlag, waveTypesString,
            menuTemplate, fieldOfView, ambientColorMenu, fogColor, fogDensity, ingameTemplate, waterMaterial,
            farWavesMaterial, waveScale, waveScaleVariation, waveStretch, overrideTimescaleZ, timeScaleZ,
            overrideStartDistance, startDistance, waypoint, delay, velocity, animatorVelocity, levels)
};

/// Orders spots as the stage list shows them.
struct SurfSpotOrder {
    static int Compare(const SurfSpotData& x, const SurfSpotData& y) {
        return (x.spotIndex > y.spotIndex) - (x.spotIndex < y.spotIndex);
    }
    bool operator()(const AssetRef<SurfSpotData>& x, const AssetRef<SurfSpotData>& y) const {
        return Compare(*x, *y) < 0;
    }
};

}  // namespace driftline

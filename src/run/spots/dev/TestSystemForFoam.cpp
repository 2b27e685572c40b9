#include "engine/scene/RegisterComponent.h"
#include "engine/scene/Scenes.h"
#include "run/spots/WaveScenario.h"

namespace driftline {

/// Dresses the scene's wave once in a spot's size and water, for looking at its foam.
class TestSystemForFoam : public Component {
public:
    AssetRef<SurfSpotData> spotData;
    float sizeScale = 0.5f;    ///< 0..1 within the spot's size variation.
    float lengthScale = 0.5f;  ///< 0..1 within its stretch.

    void OnStart() override {
        WaveGenerator* water = Scenes::FindComponent<WaveGenerator>();
        if (!water || !spotData) return;
        const SurfSpotData& spot = *spotData;
        WaveScenario::ShapeWave(*water, spot, Lerp(spot.waveScaleVariation.x, spot.waveScaleVariation.y, sizeScale),
                                Lerp(spot.waveStretch.x, spot.waveStretch.y, lengthScale));
        water->UseMaterials(spot.waterMaterial, spot.farWavesMaterial);
    }

    REFLECT(TestSystemForFoam, spotData, sizeScale, lengthScale)
};

REGISTER_COMPONENT(TestSystemForFoam)

}  // namespace driftline

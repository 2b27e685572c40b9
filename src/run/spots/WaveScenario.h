#pragma once

#include "ocean/WaveGenerator.h"
#include "run/spots/SurfSpotData.h"

namespace driftline {

/// Rolls background waves of random size and speed through the generator on its object, once it has a spot.
class WaveScenario : public Component {
public:
    AssetRef<SurfSpotData> spotData;
    float waveSpeedBase = 0.3f;  ///< Wave time per second.
    float waveSpeedVariance = 0.1f;

    /// Gives `water` the current stage's shape at the spot's scale plus `variation`, on a short sheet.
    static void ShapeWave(WaveGenerator& water, const SurfSpotData& spot, float variation, float stretch);

    void OnStart() override { water_ = GetComponent<WaveGenerator>(); }
    void OnFrame() override;

    REFLECT(WaveScenario, spotData, waveSpeedBase, waveSpeedVariance)

private:
    void NewWave();

    Ref<WaveGenerator> water_;
    bool started_ = false;
    float slice_ = 0;
    float waveSpeed_ = 0;
};

}  // namespace driftline

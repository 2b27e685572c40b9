#pragma once

#include "ocean/WaveGenerator.h"

namespace driftline {

class TextLabel;

/// Plays a list of shapes one after another, with a pause before each.
class WavePlayer : public Component {
public:
    Ref<WaveGenerator> waveMeshGenerator;
    std::vector<AssetRef<WaveAnimation>> waves;
    AssetRef<Material> simpleMaterial;
    AssetRef<Material> complexMaterial;
    Ref<SceneObject> surfboard;
    Ref<TextLabel> text;  ///< Shows the shape's name.
    float timeBetweenWaves = 1;

    void ToggleMaterial(bool simple);
    void ToggleSurfboard(bool enable);

    void OnCreate() override { betweenWaveTimer_ = timeBetweenWaves; }
    void OnFrame() override;

    REFLECT(WavePlayer, waveMeshGenerator, waves, simpleMaterial, complexMaterial, surfboard, text, timeBetweenWaves)

private:
    void NextWave();

    std::optional<float> betweenWaveTimer_;  ///< Absent while a wave plays.
    int waveIndex_ = -1;
    float waveAnimTime_ = 0;
};

}  // namespace driftline

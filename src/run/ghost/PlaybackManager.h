#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "run/ghost/RecordingData.h"

namespace driftline {

class Material;
class Surfer;
class Template;
class TextLabel;
class WaveAnimation;
class WaveGenerator;

/// Builds the opponent's ghost for a heat, dressed in their look, and poses it from their recording on the live
/// wave. The ghost never simulates itself, and fades out where it is hidden or close to the player.
class PlaybackManager : public Component {
public:
    static constexpr bool kRunsLast = true;

    bool isPlayback = false;
    bool updatePlayback = false;        ///< Poses in frames, and the playhead follows there.
    bool physicsUpdatePlayback = true;  ///< Poses in physics steps.
    bool autoPlay = false;              ///< The set-up also starts the playhead.
    bool ghostMode = true;              ///< False: a debug replay that drives the wave itself.
    Ref<WaveGenerator> wave;
    Ref<Surfer> surfer;
    Ref<Surfer> targetSurfer;
    /// The same names, in the same order, as the recorder's.
    std::vector<std::string> animParametersToPlayback;
    /// The shapes that a recording may name.
    std::vector<AssetRef<WaveAnimation>> waves;
    AssetRef<Template> ghostTemplate;
    REFLECT(PlaybackManager, updatePlayback, physicsUpdatePlayback, autoPlay, ghostMode, wave,
            animParametersToPlayback, waves, ghostTemplate)

    bool recordingAvailable = false;
    int32_t playheadIndexWave = 0;
    int32_t playheadIndexSurfer = 0;
    float playhead = 0;  ///< Heat seconds shown.
    bool running = false;
    std::shared_ptr<RecordingData> recordingData;
    std::vector<AssetRef<Material>> ghostMaterials;
    std::vector<Ref<TextLabel>> ghostTexts;
    Ref<SceneObject> ghostObj;

    /// Builds the ghost of `recordingData`. On any failure no ghost is posed in this heat.
    void InitPlayback();
    void Playback();
    /// Moves the ghost's opacity toward `alpha` at 2 a second.
    void SetGhostAlpha(float alpha);
    void Forward();
    void Back();

    void OnEnable() override;
    void OnDisable() override;
    void OnStep() override;
    void OnFrame() override;

private:
    void StopPlayback();
    bool BuildGhost(const AssetRef<WaveAnimation>& shape);
    void CopyGhostMaterials();
    void PlayRecordedWave(const AssetRef<WaveAnimation>& shape);
    void Rewind();
    void PlayPass(bool isPhysics);
    void HandleSceneChanged() {}

    /// The opacity last given to each of ghostMaterials.
    std::vector<float> appliedAlphas_;
};

}  // namespace driftline

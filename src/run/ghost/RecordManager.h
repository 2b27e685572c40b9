#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "run/ghost/RecordingData.h"

namespace driftline {

class Surfer;
class WaveGenerator;

/// Fills a recording of each heat with the wave and the player's surfer, sampled once in each enabled pass.
class RecordManager : public Component {
public:
    static constexpr bool kRunsLast = true;

    bool isRecording = false;
    bool updateRecording = true;          ///< Samples in frames.
    bool physicsUpdateRecording = false;  ///< Samples in physics steps.
    Ref<WaveGenerator> wave;              ///< The playable wave when unset.
    Ref<Surfer> surfer;                   ///< The scene's first surfer when unset.
    /// The avatar's float parameters to sample, in the playback's order.
    std::vector<std::string> animParametersToRecord;
    REFLECT(RecordManager, updateRecording, physicsUpdateRecording, wave, surfer, animParametersToRecord)

    bool recordingAvailable = false;
    std::shared_ptr<RecordingData> recordingData;

    /// A new recording for a new heat.
    void InitRecording();
    void RecordScoreEvent(Score source, float pointsToAdd);
    void EndRecord();
    void StopAndSave() { EndRecord(); }
    /// Heat seconds.
    static float GetTimestamp();

    void OnEnable() override;
    void OnDisable() override;
    void OnStep() override;
    void OnFrame() override;

private:
    void Sample(bool isPhysics);
    void HandleSceneChanged() {}
};

}  // namespace driftline

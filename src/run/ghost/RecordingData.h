#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/platform/Files.h"
#include "run/ghost/ScoreEvent.h"

namespace driftline {

class Animator;
class MemoryStream;
class PlaybackManager;
class Surfer;
class WaveGenerator;

/// The ghost of one heat: how the wave's clock ran, where the surfer was on the wave and in which pose, and what
/// scored. Positions are kept relative to the wave, so a ghost rides whatever wave the player has.
class RecordingData {
public:
    using ScoreEvent = driftline::ScoreEvent;

    struct WaveEvent {
        bool isPhysics = false;  ///< Taken in a physics step, not in a frame.
        float time = 0;          ///< Heat seconds.
        Vector3 position{0};     ///< Of the wave object; not stored.
        float waveTime = 0;
    };

    struct SurferEvent {
        bool isPhysics = false;
        float time = 0;
        float waveT = 0;  ///< Where along the wave the surfer was, under that moment's clock; unclamped.
        Vector3 positionRelativeToCrest{0};
        Quaternion rotation{1, 0, 0, 0};  ///< Of the heading pivot.
        Vector3 velocity{0};              ///< Not stored.
        int32_t stateHash = 0;            ///< Of layer 0, or of the state that it is fading into.
        float animTime = 0;
        std::vector<float> animParams;
    };

    /// Bytes that the stream format can't hold, or that a peer had no business sending.
    static constexpr int32_t kMaxSamples = 1 << 20;
    static constexpr int32_t kMaxAnimParams = 64;
    static constexpr float kWrittenVersion = 1.2f;

    Vector3 initialSurfboardPosition{0};
    Quaternion initialSurfboardRotation{1, 0, 0, 0};
    std::vector<WaveEvent> waveEvents;
    std::vector<SurferEvent> surferEvents;
    std::vector<ScoreEvent> scoreEvents;
    float totalTime = 0;
    bool allowInterpolation = true;
    std::vector<int32_t> animParametersToRecordIds;
    int32_t nAnimParams = 0;
    std::string waveName;
    Vector2 wavePointCount{0};
    Vector3 waveSize{0};
    float version = kWrittenVersion;

    // Recording.
    void InitRecording(Surfer& surfer, WaveGenerator& wave, const std::vector<std::string>& animParametersToRecord);
    void RecordWave(bool isPhysics, float timeStamp);
    void RecordSurfer(bool isPhysics, float timestamp);
    /// Plain riding pays every step, so it is left out.
    void RecordScoreEvent(Score source, float pointsToAdd, float timeStamp);
    /// Logs the score events.
    void StopRecording() const;

    // The stream.
    /// Compressed. Throws a StreamError if the compressor fails.
    Bytes ConvertToBinary() const;
    /// Reads an uncompressed stream from its position. Throws a StreamError for bytes that don't hold a recording.
    void Load(MemoryStream& stream);
    /// Whether the wave it names could be given to the live wave: a grid the mesh can hold and a finite, positive size.
    bool HasPlayableWave() const;

    // Playback.
    void InitPlayback(WaveGenerator& wave, Surfer& surfer, PlaybackManager& playbackManager);
    /// Only outside ghost mode. Advances `playheadIndexWave`.
    void PlayWave(bool isPhysics, int32_t& playheadIndexWave, float playhead);
    /// Poses the ghost for the playhead and hands its fade target to the playback. Advances `playheadIndexSurfer`.
    void PlaySurfer(bool isPhysics, int32_t& playheadIndexSurfer, float playhead, bool ghostMode);
    /// False while the ghost's pose is not one of riding.
    bool GetVisibility() const;

private:
    void Pose(const SurferEvent& prev, const SurferEvent& next, float c, bool blend);
    float FadeTarget();
    /// How many parameter values both the samples and the playback list have.
    size_t SharedParamCount(const SurferEvent& sample) const;

    Ref<Surfer> surfer_;
    Ref<WaveGenerator> wave_;
    Ref<Animator> surfboardAnimator_;
    float lastPlayhead_ = -1;
    Ref<PlaybackManager> playbackManager_;
    Ref<Surfer> playerSurfer_;
};

}  // namespace driftline

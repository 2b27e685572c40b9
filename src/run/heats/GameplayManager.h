#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/platform/Files.h"
#include "run/heats/BaseScores.h"
#include "run/heats/OpenTricks.h"
#include "run/heats/ShowtimeMeter.h"
#include "run/heats/StageScore.h"
#include "run/heats/StarObjectives.h"
#include "run/ghost/ScoreEvent.h"
#include "surfer/host/RunHost.h"

namespace driftline {

class Image;
class IngameUIManager;
class KelvaneQuestLetter;
class Light;
class Material;
class PlaybackManager;
class RawImage;
class RecordManager;
class SoundDef;
class SurfControllerNew;
class Surfer;
class SurfSpotData;
class Template;
class TextLabel;
class WaveAnimation;
class WaveGenerator;

/// The rules of a stage: three timed heats on a wave whose clock follows the surfer, and the scoring of their moves.
class GameplayManager : public RunHost {
public:
    Ref<WaveGenerator> water;
    Ref<Surfer> surfer;
    Ref<SurfControllerNew> surfController;
    Ref<IngameUIManager> ui;
    Ref<Image> fader;
    Ref<TextLabel> waveName;  ///< May be empty: shows the wave shape's name, for tuning.
    /// May be empty. When set, the cameras draw into a texture that it shows, unless the window has the texture's size.
    Ref<RawImage> rtImage;
    Vector2 rtResolution{1280, 720};  ///< Its height, and its width on a 16:9 screen.
    int rtDepth = 24;
    std::vector<Ref<Light>> lights;  ///< One for each LightEnum.
    std::vector<AssetRef<SoundDef>> ambientSounds;
    AssetRef<Material> material, farWavesMaterial, vertexColorMaterial;
    bool displayColors = false;
    bool debug = false;  ///< Ignores the hub's spot and stage.
    std::vector<AssetRef<Template>> kelvaneQuestTemplates;  ///< The brand quest's letters, by their place in it.
    std::vector<Ref<KelvaneQuestLetter>> questLetters;      ///< Those floating over this wave.

    // The wave. The stage and its spot replace these.
    AssetRef<WaveAnimation> wave;
    Vector2 waveScale{0.3f, 0.3f};
    Vector2 waveScaleVariation{0, 0};
    Vector2 waveStretch{1, 2};
    float timeScaleZ = 0.35f;
    float initialSurferStartDistance = 100;

    float startTime = 0;        ///< From the start of the fade-in to the start of the wave.
    float masterWaveSpeed = 1;  ///< Wave time per second while the surfer is ahead of the sweet spot.
    float waveSpeedX = 1;       ///< Units per second toward the shore.
    float sweetSpotElasticity = 0.01f;
    bool centerWaveOnSurfer = true;
    float slowMotionSpeedDown = 2;  ///< Time scale per second.
    float slowMotionSpeedUp = 2;

    BaseScores baseScores;
    ShowtimeMeter showtime;

    // Tutorials set these.
    bool timeLock = false;
    bool showtimeLock = false;
    /// Keeps finished moves out of the heat's score, which then shows as "-".
    bool ScoreLock() const { return scoreLock_; }
    void SetScoreLock(bool locked);

    int nHeat = 0;  ///< Heats finished.
    float heatTimeElapsed = 0;  ///< Of the heat under way, or of the last one until the next starts.
    /// From the end of a heat until the next one starts.
    bool IsHeatOver() const { return heatOver_; }
    float score = 0;  ///< Of this heat.
    float totalScore = 0;
    /// The stage's best score before this run, which the stage's results compare the total with.
    float highscoreBeforeStage = 0;
    std::array<float, kHeatsPerStage> heatScores{};
    float waveDisplacementX = 0;  ///< How far the wave moved across in the last step.

    /// A finished heat, kept for the upload.
    struct Recording {
        float score = 0;
        Bytes recording;  ///< Compressed.
    };
    Ref<RecordManager> recorder;
    Ref<PlaybackManager> playback;
    bool onlyUploadOnWifi = true;
    std::vector<Recording> heatRecordings;
    bool processRecording = false;  ///< A finished heat's recording waits to be stored.
    ScoreEvent playerBestMove;      ///< The run's best graded move, with its multipliers.

    static GameplayManager* Instance() { return instance_; }

    void NewWave(bool newHeat, float delay) override;
    /// Starts the next heat, or after the last one commits the stage and leaves for the menus.
    void HeatContinueButtonPressed();
    void FadeTo(Color target, float time, std::function<void()> onEnd = {});
    bool IsFading() const { return static_cast<bool>(faderCR_); }
    void SetSlowMotion(float trickSlowMotion) override { targetSlowMotion_ = trickSlowMotion; }
    /// The time scale to return to after a pause.
    float CurrentSlowMotion() const { return currentSlowMotion_; }
    /// Any other index leaves all the lights off.
    void ActivateLight(int index);
    /// Stores the recorder's last recording in `heatRecordings`.
    void RecordHeat();
    /// Sends the stage's score and recordings, if they beat the best that was sent.
    void Upload();

    /// `modifier` never changes the points.
    void AddScore(Score type, float modifier) override;
    void FinishTrickForScore(Score moveType, MovePerformance movePerformance, float performanceMult) override;
    void EvaluatePipeTimeForStars(float pipeTime) override;
    void EvaluateSwivelTime(float swivelTime) override;
    void EvaluateChainForStars(float chainTime, int chainTricks) override;

    void RegisterEvent(std::string_view eventName) override;
    void RegisterEventWithFloat(std::string_view eventName, float extraData) override;
    void PlaySound(std::string_view soundName) override;
    bool IsTutorialActive() const override;

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnDestroy() override;

    REFLECT(GameplayManager, water, surfer, surfController, ui, fader, waveName, rtImage, rtResolution, rtDepth, lights,
            ambientSounds, material, farWavesMaterial, vertexColorMaterial, displayColors, debug,
            kelvaneQuestTemplates, wave, waveScale, waveScaleVariation,
            waveStretch, timeScaleZ, initialSurferStartDistance, startTime, masterWaveSpeed, waveSpeedX,
            sweetSpotElasticity, centerWaveOnSurfer, slowMotionSpeedDown, slowMotionSpeedUp, baseScores, showtime,
            recorder, playback, onlyUploadOnWifi)

private:
    struct WaveClock {
        bool isRunning = false;
        float time = 0;
        float speed = 0;
    };

    /// How long the objectives show as a wave begins.
    static constexpr float kObjectivesSeconds = 5;

    void TakeStageSettings();
    void SetupRenderTarget();
    void MirrorCameras() const;
    /// Null without a hub.
    static LevelState* StageState();

    Sequence FadeCR(Color target, float time, std::function<void()> onEnd);
    Sequence WaitStartWave(bool newHeat);
    Sequence NewWaveCR(bool newHeat, float delay);
    Sequence RestartCR(bool newHeat);
    bool IsBetweenWaves() const { return faderCR_ || newWaveCR_ || restartCR_; }
    void StepHeatTimer(float step);
    void EndHeat();
    void KeepStageResult();
    void EndStage();
    /// Keeps the stars met in this career run for good.
    void CommitStars(LevelState& state);
    void LeaveStage();
    void StartRecordings(bool newHeat);
    void EndRecording();

    void StartWave(bool newHeat);
    /// Floats the letters of the current stage over the wave about to start.
    void LayoutKelvaneLetters(const WaveAnimation* shape);
    void DrawWaveSize();
    void StepWaveClock(float step);
    void MoveWave(float step);
    void StepSlowMotion(float step);

    void AddShowtimePoints(float points);
    /// Refreshes the list when a test has passed.
    void ObjectiveMet();
    void PlayTrickSound(Score moveType, MovePerformance movePerformance);
    void UpdateShowTime();

    static inline Ref<GameplayManager> instance_;
    AssetRef<SurfSpotData> spotData_;
    Vector3 waveMeshStartPoint_{0};
    WaveClock clock_;
    OpenTricks openTricks_;
    StarObjectives objectives_{std::span<const LevelStar>()};
    bool scoreLock_ = false;
    bool heatOver_ = false;
    float currentSlowMotion_ = 1;
    float targetSlowMotion_ = 1;
    float initialFixedTimestep_ = 0;
    SequenceHandle faderCR_;
    SequenceHandle newWaveCR_;
    // The heat timer stands still while this is set, so it stays set behind the results panel.
    SequenceHandle restartCR_;
};

}  // namespace driftline

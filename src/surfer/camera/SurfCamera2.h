#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace driftline {

class Camera;
class CameraNoise;
class RawImage;
class Surfer;
class VirtualCamera;

/// Decides what the player sees during a run: it picks the virtual camera that the main camera follows, places a
/// second real camera inside the tube, keeps the view above water, and asks for slow motion in the air.
///
/// The static operations do nothing until a director has started.
class SurfCamera2 : public Component {
public:
    enum class Mode { Game, PreparePipe, Wipeout, Trick, Celebrate, ExitPipe };

    /// It corrects the camera after the rig has moved it.
    static constexpr bool kRunsLast = true;

    Ref<Camera> actualPipeCamera;
    Ref<RawImage> finalRenderImage;  ///< When set, both real cameras draw into a texture that it shows.
    Vector2 defaultRenderSize{1280, 720};
    float minHeightOverWater = 0;

    Ref<VirtualCamera> gameplayCamera, wipeoutCamera, trickCamera, exitPipeCamera;
    std::vector<Ref<VirtualCamera>> celebrationCameras;
    Ref<VirtualCamera> pipeCamera, pipeWipeoutCamera;  ///< Join the gameplay and wipeout cameras in the tube.

    float slowMotion = 0.25f;
    float slowMotionDelay = 0.5f;
    float slowMotionProbability = 1;

    static SurfCamera2* Instance() { return instance_; }
    static void SetMode(Mode mode, bool allowSlowMotion = true);
    static Mode GetMode();
    /// A longer shake that is still running is left alone.
    static void ShakeCamera(float strength, float time);
    static void SetPipeCamera(bool active);
    static bool IsPipeCameraEnabled();
    /// Raises the tube's virtual camera for a bigger wave.
    static void SetPipeCameraParameters(Vector3 pointSize);

    void SetRenderTarget(int width, int height);

    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnLateFrame() override { KeepAboveWater(); }

    REFLECT(SurfCamera2, actualPipeCamera, finalRenderImage, defaultRenderSize, minHeightOverWater, gameplayCamera,
            wipeoutCamera, trickCamera, exitPipeCamera, celebrationCameras, pipeCamera, pipeWipeoutCamera, slowMotion,
            slowMotionDelay, slowMotionProbability)

private:
    VirtualCamera* ChooseCamera(Mode mode) const;
    void SelectCamera(VirtualCamera* camera);
    void BeginSlowMotion();
    void KeepAboveWater();
    void PlacePipeCamera();
    void UpdateShake();

    static inline Ref<SurfCamera2> instance_;

    Ref<Camera> thisCamera_;
    Ref<Surfer> surfer_;
    Ref<CameraNoise> noise_;
    std::vector<Ref<VirtualCamera>> allCameras_;
    Ref<VirtualCamera> currentCamera_;
    Mode mode_ = Mode::Game;
    bool pipeActive_ = false;
    float defaultFOV_ = 0;
    float shakeTime_ = 0;  ///< Unscaled seconds left.
    float shakeStrength_ = 0;
    float slowMotionDelayTimer_ = 0;
    float pipeCameraElasticity_ = 1;
};

}  // namespace driftline

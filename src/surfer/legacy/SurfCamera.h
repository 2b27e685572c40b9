/*
 * Extends the follow camera with modes that are entered through static calls, so callers need no
 * reference to it. The private state records where and when the current mode began and how much of
 * a shake is left.
 */
#pragma once

#include "surfer/legacy/PositionLock.h"

namespace driftline {

/// The director before SurfCamera2, with scripted moves in place of a rig.
class SurfCamera : public PositionLock {
public:
    enum class Mode { Follow, PanUp, Trick, Celebrate };
    REFLECT_NESTED_ENUM(Mode, Follow, PanUp, Trick, Celebrate)

    Ref<SceneObject> initialPosition;
    // In unscaled seconds, like both zoom times.
    float transitionTime = 0.5f;
    float heightToRise = 10;
    float timeToRise = 2;
    float deltaX = 10;
    float timeToZoom = 2;
    float zoomFactor = 5;
    float slowMotion = 0.25f;
    // The chance that an allowed trick slows time; 1 makes it certain.
    float slowMotionProbability = 1;
    float timeToZoomCelebrate = 2;
    float zoomFactorCelebrate = 10;
    float deltaZ = 10;

    /// `allowSlowMotion` applies from the next change on.
    static void SetMode(Mode mode, bool allowSlowMotion = true);
    static void ShakeCamera(float strength, float time);
    // The same for buttons, which pass one argument.
    void SwitchMode(Mode mode) { SetMode(mode); }
    void Shake(float strength) { ShakeCamera(strength, 1); }

    void OnStart() override;

    REFLECT_DERIVED(SurfCamera, PositionLock, initialPosition, transitionTime, heightToRise, timeToRise, deltaX,
                    timeToZoom, zoomFactor, slowMotion, slowMotionProbability, timeToZoomCelebrate, zoomFactorCelebrate,
                    deltaZ)

private:
    Pose NextPose() override;
    Pose ModePose();
    void ChangeMode(Mode mode);

    // Set in OnStart; until then the static calls do nothing.
    static inline Ref<SurfCamera> instance_;

    Mode mode_ = Mode::Follow;
    bool allowSlowMotion_ = true;
    // The pose at the last mode change, from which the pan and the turns toward the surfer start.
    Pose start_;
    float startTime_ = 0;
    float unscaledStartTime_ = 0;
    // Unscaled seconds left, counted down in NextPose; totalShakeTime_ keeps the full length for
    // the fade.
    float shakeTime_ = 0;
    float totalShakeTime_ = 0;
    float shakeStrength_ = 0;
};

}  // namespace driftline

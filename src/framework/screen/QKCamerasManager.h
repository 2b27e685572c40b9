#pragma once

#include <string>
#include <vector>

#include "engine/canvas/CanvasScaler.h"
#include "engine/render/Camera.h"

namespace driftline {

/// Fixes what the game calls the screen: one camera's viewport, letterboxed if need be. It gives other cameras the
/// same viewport, and stretches the interface's reference resolution to the shape of the device.
class QKCamerasManager : public Component {
public:
    float screenAspectRatio = 0;
    float screenWidth = 0;  ///< Of the viewport, in pixels.
    float screenHeight = 0;
    Ref<Camera> fullScreenCameraForPixelConversions;
    Ref<CanvasScaler> canvasScaler;  ///< Its reference resolution at the start is the baseline.
    float ratioToEnforce = 0.5625f;
    bool isPortrait = false;
    bool enforceAspect = false;
    Rect fullScreenRect{0, 0, 1, 1};
    float enforceRatioScaleHeight = 0;  ///< The share of the screen that the last letterbox left.
    float trueDeviceRatio = 0;
    float uiBaselineRatio = 0;
    float deviationFromUIBaselineRatio = 0;
    Vector2 uiBaselineRefResolution{0};
    std::string enforceTitle = "Enforce Aspect OFF";
    std::vector<Ref<Camera>> topAreaCameras;
    std::vector<Ref<CanvasScaler>> canvasForAdjustments;

    static QKCamerasManager* Instance() { return instance_.Get(); }

    void UpdateCameras();
    void CalculateScreenSizes();
    void ToggleEnforceAspect();

    void OnCreate() override;
    void OnStart() override;
    /// Follows a window that is resized.
    void OnFrame() override;

    REFLECT(QKCamerasManager, fullScreenCameraForPixelConversions, canvasScaler, ratioToEnforce, isPortrait,
            enforceAspect, topAreaCameras, canvasForAdjustments)

private:
    void MeasureDevice();
    Vector2 SetViewport(const Rect& viewport);

    static inline Ref<QKCamerasManager> instance_;
    int measuredWidth_ = 0;
};

}  // namespace driftline

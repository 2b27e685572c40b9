#include "framework/screen/QKCamerasManager.h"

#include "engine/platform/Screen.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(QKCamerasManager, ToggleEnforceAspect)

void QKCamerasManager::OnCreate() {
    if (instance_) return Destroy(Object());
    instance_ = this;
}

void QKCamerasManager::OnStart() {
    if (canvasScaler) uiBaselineRefResolution = canvasScaler->referenceResolution;
    MeasureDevice();
}

void QKCamerasManager::OnFrame() {
    if (measuredWidth_ != Screen::Width()) MeasureDevice();
}

void QKCamerasManager::UpdateCameras() {
    CalculateScreenSizes();
    const auto isAbsent = [](const auto& entry) { return !entry; };
    std::erase_if(topAreaCameras, isAbsent);
    for (const auto& camera : topAreaCameras) camera->rect = fullScreenRect;
    std::erase_if(canvasForAdjustments, isAbsent);
    if (uiBaselineRatio > 0) {
        const Vector2 baseline = uiBaselineRefResolution;
        const Vector2 resolution = isPortrait ? Vector2(baseline.x, baseline.y / deviationFromUIBaselineRatio)
                                              : Vector2(baseline.x * deviationFromUIBaselineRatio, baseline.y);
        for (const auto& scaler : canvasForAdjustments) scaler->referenceResolution = resolution;
    }
    enforceTitle = enforceAspect ? "Enforce Aspect ON" : "Enforce Aspect OFF";
}

void QKCamerasManager::CalculateScreenSizes() {
    fullScreenRect = {0, 0, 1, 1};
    if (enforceAspect) {
        const Vector2 whole = SetViewport(fullScreenRect);
        const float ratio = whole.x / whole.y;
        const float share = isPortrait ? ratio / ratioToEnforce : ratioToEnforce / ratio;
        const float margin = (1 - share) * 0.5f;
        fullScreenRect = isPortrait ? Rect{0, margin, 1, share} : Rect{margin, 0, share, 1};
        enforceRatioScaleHeight = share;
    }
    const Vector2 size = SetViewport(fullScreenRect);
    screenWidth = size.x;
    screenHeight = size.y;
    screenAspectRatio = size.x / size.y;
}

void QKCamerasManager::ToggleEnforceAspect() {
    enforceAspect = !enforceAspect;
    UpdateCameras();
}

void QKCamerasManager::MeasureDevice() {
    measuredWidth_ = Screen::Width();
    const Vector2 whole = SetViewport({0, 0, 1, 1});
    trueDeviceRatio = whole.x / whole.y;
    uiBaselineRatio = uiBaselineRefResolution.x / uiBaselineRefResolution.y;
    deviationFromUIBaselineRatio = trueDeviceRatio / uiBaselineRatio;
    UpdateCameras();
}

/// Returns its size in pixels.
Vector2 QKCamerasManager::SetViewport(const Rect& viewport) {
    Camera* camera = fullScreenCameraForPixelConversions.Get();
    if (!camera) return Vector2(Screen::Width(), Screen::Height());
    camera->rect = viewport;
    return Vector2(camera->PixelWidth(), camera->PixelHeight());
}

}  // namespace driftline

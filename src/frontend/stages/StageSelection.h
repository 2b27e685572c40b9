#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "frontend/menu/UIPanel.h"

namespace driftline {

class Animator;
class Camera;
class CanvasGroup;
class Globe;
class Image;
class RectTransform;
class StagesScrollView;
class SurfSpotData;
class TextLabel;

/// The stage selection screen: the globe, the list of spots and the tooltip about the chosen one.
class StageSelection : public UIPanel {
public:
    Ref<Globe> globe;
    Ref<Animator> globeAnim;  ///< Triggers "IntoScene" and "OutScene".
    Ref<Camera> globeCamera;
    Ref<RectTransform> globeArea;  ///< The globe camera draws into this rectangle, the globe fitted inside it.
    Ref<CanvasGroup> scrollCanvas;
    Ref<RectTransform> pointer;  ///< Slides along its parent's width to stand under the chosen spot.
    Ref<Animator> tooltipAnim;   ///< Triggers "In" and "Idle".
    Ref<TextLabel> spotNameLabel, spotCountryLabel, waveTypesLabel;
    Ref<Image> tooltipImage, flagImage;
    Ref<StagesScrollView> localScroll;
    Ref<StagesScrollView> onlineScroll;
    REFLECT(StageSelection, globe, globeAnim, globeCamera, globeArea, scrollCanvas, pointer, tooltipAnim, spotNameLabel,
            spotCountryLabel, waveTypesLabel, tooltipImage, flagImage, localScroll, onlineScroll)

    Ref<StagesScrollView> scrollView;  ///< The list in use.
    Ref<Animator> cameraAnim;          ///< The menu camera's; bool "LookToSky".
    bool firstOpen = true;

    /// The list has scrolled to the selected spot and, unless a lesson was running, opened it.
    bool IsSettled() const { return settled_; }
    void SpotSelected(const SurfSpotData& spotData);
    void HandleOnMapStopped();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    Sequence DelayedScreenStartCR();
    Sequence WaitAndUpdateLeaderboardRanksCR();
    Sequence FadeInListCR();
    Sequence OpenSelectedSpotCR();
    void UseList(bool online);
    void StartScreen();
    void FitGlobeCamera();
    void FadePointerWithTooltip();

    std::vector<AssetRef<SurfSpotData>> spots_;
    /// The opening is over; from then on a padlock that the last run opened springs as its spot comes into sight.
    bool settled_ = false;
};

}  // namespace driftline

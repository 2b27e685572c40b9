// What the scheduler shows for its steps: the guide's texts, the overlay and the tap hints.
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "run/heats/GameplayManager.h"
#include "run/hud/IngameUIManager.h"
#include "services/tutorial/DialogBox.h"
#include "services/tutorial/TapDisplay.h"
#include "services/tutorial/TutorialManager.h"
#include "services/tutorial/TutorialUnits.h"
#include "services/tutorial/TutorialWindow.h"

namespace driftline {

// Rather than float bright over the black of a wipeout, or hide a heat's result or the pause menu behind a lesson of
// the ride.
void TutorialManager::FadeWithRun() const {
    // The fade works through the CanvasGroup on mainUI's object; without one the overlay is left
    // as it is.
    auto* group = mainUI ? mainUI->GetComponent<CanvasGroup>() : nullptr;
    if (!group) return;
    const GameplayManager* run = GameplayManager::Instance();
    const bool asideForRun = IsRunPanelUp();
    // A panel wins over the fade and hides the overlay whole. Otherwise the overlay is as bright
    // as the fader is clear: a fader alpha of 0.25 gives 0.75, and without a run or a fader it is
    // 1.
    group->alpha = asideForRun ? 0 : run && run->fader ? 1 - run->fader->color.a : 1;
    // Depends on the panels alone, so the overlay goes on catching touches during a fade, even
    // when it is fully dark.
    group->blocksRaycasts = !asideForRun;
}

bool TutorialManager::IsRunPanelUp() {
    const GameplayManager* run = GameplayManager::Instance();
    // The HUD may be absent, so it is checked before the pause state is asked for; a finished heat
    // counts without it.
    return run && (run->IsHeatOver() || (run->ui && run->ui->IsPaused()));
}

void TutorialManager::DisplayText(const std::vector<std::string>& texts, const RectTransform* position, bool waitTap,
                                  bool keepLast, const AssetRef<Sprite>& helperImage) {
    if (instance_) instance_->_DisplayText(texts, position, waitTap, keepLast, helperImage);
}

void TutorialManager::_DisplayText(const std::vector<std::string>& texts, const RectTransform* position,
                                   bool waitTap, bool keepLast, const AssetRef<Sprite>& helperImage) {
    if (!dialogBox) return;
    // The options and the picture are set before Say, so that they are in place when the texts
    // begin.
    dialogBox->waitTapAtEnd = waitTap;
    dialogBox->keepLast = keepLast;
    dialogBox->SetImage(helperImage);
    dialogBox->Say(texts);
    // The marker's anchors come along, so that a guide can stand at the top of a screen of any height, and its size,
    // so that beside the menus' buttons it keeps clear of them.
    if (RectTransform* box = position ? dialogBox->GetComponent<RectTransform>() : nullptr) {
        box->anchorMin = position->anchorMin;
        box->anchorMax = position->anchorMax;
        box->pivot = position->pivot;
        box->anchoredPosition = position->anchoredPosition;
        box->sizeDelta = position->sizeDelta;
    }
}

void TutorialManager::HideText() {
    if (instance_) instance_->_HideText();
}

void TutorialManager::_HideText() {
    // Switches off just the dialog's tap icon; the texts themselves are not touched here.
    if (dialogBox && dialogBox->tapIcon) dialogBox->tapIcon->SetActive(false);
}

void TutorialManager::JustShowRect(Rect rect, bool allowTap) {
    // Expects UI units; a rectangle in pixels goes through JustShowRectFromScreen instead. Both do
    // nothing without a window.
    if (instance_ && instance_->tutorialWindow) instance_->tutorialWindow->SetRect(rect, allowTap);
}

void TutorialManager::JustShowRectFromScreen(Rect rect, bool allowTap) {
    if (instance_ && instance_->tutorialWindow) instance_->tutorialWindow->JustShowRectFromScreen(rect, allowTap);
}

Vector2 TutorialManager::ScreenToUI(Vector2 pixels) const {
    // Hints are measured by the tap icons' own canvas rather than by mainUI. Without that canvas
    // the pixels pass through unchanged.
    const RectTransform* root = tapIconCanvas ? tapIconCanvas.Get() : nullptr;
    return root ? TutorialUnits::PointToUnits(pixels, *root) : pixels;
}

TapDisplay* TutorialManager::ShowTap(Vector2 position, SceneObject* linkTo) {
    // The callers pass this null on, so whoever asks for a hint must be ready to get none.
    if (!tapIconTemplate || !tapIconContainer) return nullptr;
    SceneObject& copy = Instantiate(*tapIconTemplate, &tapIconContainer->Object());
    TapDisplay* hint = copy.GetComponent<TapDisplay>();
    // The copy is a child of the container, so the position is taken relative to its anchors there
    // and must already be in UI units.
    if (RectTransform* rectangle = copy.GetComponent<RectTransform>()) rectangle->anchoredPosition = position;
    // Only the overload that takes a scene object can pass a link; the drag hints hand over null
    // and stay unlinked.
    if (hint && linkTo) {
        hint->isLink = true;
        hint->linkedTo = linkTo;
    }
    return hint;
}

TapDisplay* TutorialManager::ShowTapOn(Vector3 position, Vector3 targetPosition) {
    return instance_ ? instance_->_ShowTapOn(position, targetPosition) : nullptr;
}

TapDisplay* TutorialManager::_ShowTapOn(Vector3 position, Vector3 targetPosition) {
    // Both ends go through the same conversion, so the drag keeps its direction and proportions on
    // the canvas.
    TapDisplay* hint = ShowTap(ScreenToUI(Vector2(position)), nullptr);
    if (!hint) return nullptr;
    hint->mode = TapDisplay::Mode::Drag;
    hint->dragPosition = ScreenToUI(Vector2(targetPosition));
    return hint;
}

TapDisplay* TutorialManager::ShowTapOn(const RectTransform& position, const RectTransform& targetPosition) {
    // The anchored positions are used as they stand, with no conversion, so both rectangles need
    // the same anchor frame as the hint in its container.
    TapDisplay* hint = instance_ ? instance_->ShowTap(position.anchoredPosition, nullptr) : nullptr;
    if (!hint) return nullptr;
    hint->mode = TapDisplay::Mode::Drag;
    hint->dragPosition = targetPosition.anchoredPosition;
    return hint;
}

TapDisplay* TutorialManager::ShowTapOn(const SceneObject& go, const Camera& camera, SceneObject* linkTo) {
    if (!instance_) return nullptr;
    // Projected once, at the time of the call, with the caller's camera; the depth is dropped
    // because the canvas needs only x and y.
    const Vector2 screen = Vector2(camera.WorldToScreenPoint(go.Position()));
    return instance_->ShowTap(instance_->ScreenToUI(screen), linkTo);
}

}  // namespace driftline

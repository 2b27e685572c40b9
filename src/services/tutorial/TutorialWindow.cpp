/*
 * Lays nine panels out as a three by three grid whose middle cell is the focus rectangle. SetRect
 * does the layout, and JustShowRectFromScreen first converts screen pixels to canvas units for it.
 * Enable shows or hides the whole grid and refreshes the canvas size that the layout relies on.
 */
#include "services/tutorial/TutorialWindow.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/tutorial/TutorialUnits.h"

namespace driftline {

REGISTER_COMPONENT(TutorialWindow, TapCenter, TestRect)

void TutorialWindow::OnStart() {
    if (middleFader) middleButtonImage = middleFader->GetComponent<Image>();
    Enable(false);
}

// An assigned canvas wins over one found among the parents.
const RectTransform* TutorialWindow::CanvasRoot() const {
    if (canvas) return canvas->GetComponent<RectTransform>();
    const Canvas* above = GetComponentInParent<Canvas>();
    return above ? above->GetComponent<RectTransform>() : nullptr;
}

void TutorialWindow::Enable(bool b) {
    for (const Ref<RectTransform>& panel :
         {topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight, middleFader}) {
        if (panel) panel->Object().SetActive(b);
    }
    if (const RectTransform* root = CanvasRoot()) baseResolution = root->Size();
}

void TutorialWindow::SetRect(Rect rect, bool allowTap) {
    // Must come before the layout, since it also updates baseResolution, read on the next line.
    Enable(true);
    const float W = baseResolution.x, H = baseResolution.y;
    const float x = rect.x, y = rect.y, w = rect.width, h = rect.height, xMax = x + w, yMax = y + h;
    const auto place = [](const Ref<RectTransform>& panel, Vector2 position, Vector2 size) {
        if (!panel) return;
        panel->anchoredPosition = position;
        panel->sizeDelta = size;
    };
    // On a 1280 by 720 canvas, the rectangle {200, 100, 300, 150} gives topRight {500, 0} with
    // size {780, 100}, and bottomLeft {0, 250} with size {200, 470}. The rectangle has to lie
    // within the canvas for the sizes to stay positive.
    place(topLeft, {0, 0}, {x, y});
    place(top, {x, 0}, {w, y});
    place(topRight, {xMax, 0}, {W - w - x, y});
    place(left, {0, y}, {x, h});
    place(right, {xMax, y}, {W - w - x, h});
    place(bottomLeft, {0, yMax}, {x, H - h - y});
    place(bottom, {x, yMax}, {w, H - h - y});
    place(bottomRight, {xMax, yMax}, {W - w - x, H - h - y});
    place(middleFader, {x, y}, {w, h});
    if (middleButtonImage) middleButtonImage->raycastTarget = allowTap;
}

void TutorialWindow::JustShowRectFromScreen(Rect rect, bool allowTap) {
    const RectTransform* root = CanvasRoot();
    SetRect(root ? TutorialUnits::RectToUnits(rect, *root) : rect, allowTap);
}

void TutorialWindow::TestRect() {
    if (!testCollider) return;
    const Bounds bounds = testCollider->WorldBounds();
    // Extents are half sizes, hence the doubling. The world bounds are used directly as canvas
    // units.
    const Vector3 extent = bounds.Extents();
    SetRect({bounds.Min().x, bounds.Min().y, 2 * extent.x, 2 * extent.y}, false);
}

void TutorialWindow::TapCenter() {
    AnalyticsManager::RegisterEvent("TapTutorialWindow");
}

}  // namespace driftline

/*
 * Fits a canvas to its viewport, paints its tree of rectangles and finds the graphic under a
 * finger. FitToScreen sets the root rectangle's size, place and scale, and both Draw and Raycast
 * start from that rectangle. World canvases keep the place they were given and are left out of
 * fitting and hit testing. OnCreate makes sure that the root rectangle exists and adds the canvas
 * to the CanvasSystem.
 */
#include "engine/canvas/Canvas.h"

#include <ranges>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/draw/PaintTree.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

Graphic* RaycastTargetOn(const SceneObject& object) {
    Graphic* own = EnabledComponent<Graphic>(object);
    return own && own->raycastTarget ? own : nullptr;
}

/// `point` is in the rectangle's own space, and `size` is the rectangle's.
Graphic* FindGraphicAt(const RectTransform& rectangle, Vector2 size, Vector2 point) {
    const SceneObject& object = rectangle.Object();
    const auto* group = EnabledComponent<CanvasGroup>(object);
    const bool isInside = rectangle.RectOfSize(size).Contains(point);
    // Either case rules out the whole subtree. Without a mask the search goes on even when the
    // point is outside, because children may reach beyond their parent.
    if ((group && !group->blocksRaycasts) || (!isInside && EnabledComponent<RectMask>(object))) return nullptr;

    // The last child is asked first, and the object's own graphic only after all its children.
    for (const auto& child : object.Children() | std::views::reverse) {
        const auto* inner = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        // A leaf that takes no hits is passed over before its place is worked out.
        if (!inner || (child->ChildCount() == 0 && !RaycastTargetOn(*child))) continue;
        const Matrix4 toParent = inner->LocalToParentIn(rectangle, size);
        // Undoes the translation, then the rotation and scale: with an offset of (10, 0) and a
        // scale of 2, the point (30, 0) becomes (10, 0).
        const Vector2 innerPoint = glm::inverse(glm::mat2(toParent)) * (point - Vector2(toParent[3]));
        if (Graphic* hit = FindGraphicAt(*inner, inner->SizeIn(size), innerPoint)) return hit;
    }
    return isInside ? RaycastTargetOn(object) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(Canvas)
REGISTER_COMPONENT(CanvasGroup)
REGISTER_COMPONENT(CanvasScaler)
REGISTER_COMPONENT(RectMask)

Canvas::Canvas() : painter_(std::make_unique<Painter>()) {}
// Defined here because the header only declares Painter, and unique_ptr needs the complete type to
// delete it.
Canvas::~Canvas() = default;

void Canvas::OnCreate() {
    if (!GetComponent<RectTransform>()) Object().AddComponent<RectTransform>();
    Service<CanvasSystem>().Add(*this);
}

bool Canvas::UsesCamera() const {
    // Camera mode without a camera counts as an overlay, here and in IsOverlay.
    return renderMode == RenderMode::Camera && worldCamera;
}

Rect Canvas::Viewport() const {
    return UsesCamera() ? worldCamera->PixelRect() : Rect::FromMinMax(Vector2(0), Screen::Size());
}

Matrix4 Canvas::CanvasToScreen() const {
    return ComposeMatrix({Viewport().Center(), 0}, Quaternion(1, 0, 0, 0), {Viewport().Size() / Rectangle().Size(), 1});
}

void Canvas::FitToScreen() {
    if (renderMode == RenderMode::World) return;
    const Rect viewport = Viewport();
    const auto* scaler = EnabledComponent<CanvasScaler>(Object());
    float scale = scaler ? scaler->ScaleFor(viewport.Size()) : 1;
    // A 2560 x 1440 viewport at a scale of 2 makes a canvas of 1280 x 720 units.
    Rectangle().sizeDelta = viewport.Size() / scale;

    Vector3 center{viewport.Center(), 0};
    if (UsesCamera()) {
        center = worldCamera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
        const Vector3 top = worldCamera->ViewportToWorldPoint({0.5f, 1, planeDistance});
        // Centre to top is half the view's height at that distance, so this gives world units per
        // canvas unit: a half height of 5.4 over 720 units makes 10.8 / 720 = 0.015.
        scale = 2 * glm::distance(top, center) / Rectangle().sizeDelta.y;
        Object().SetRotation(worldCamera->Object().Rotation());
    }
    Object().SetPosition(center);
    Object().SetLocalScale(Vector3(scale));
}

Graphic* Canvas::Raycast(Vector2 screenPoint) const {
    if (renderMode == RenderMode::World) return nullptr;
    return FindGraphicAt(Rectangle(), Rectangle().Size(), Rectangle().ScreenToLocal(screenPoint));
}

void Canvas::Draw(DrawList& items) {
    constexpr Rect kEverywhere{-1e6f, -1e6f, 2e6f, 2e6f};
    painter_->Clear();
    // A world canvas is not clipped to its own rectangle; the others are.
    PaintTree(*painter_, Rectangle(), {.clip = renderMode == RenderMode::World ? kEverywhere : Rectangle().GetRect()});
    painter_->Submit(items, Object().LocalToWorld(), sortingOrder);
}

void Canvas::Collect(const Camera& camera, DrawList& items) {
    // Overlays are passed over here, since CanvasSystem draws them separately.
    if (renderMode == RenderMode::World || (UsesCamera() && worldCamera.Get() == &camera)) Draw(items);
}

}  // namespace driftline

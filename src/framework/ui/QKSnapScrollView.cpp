/*
 * While snapping is on, a move of the selection from one known child to another shifts the content
 * just far enough to show the new one. A delayed lookup refreshes the known children and forgets
 * the last selection. BringInsideBounds does the measuring and the shift, then lets TrySnap decide
 * on a jump to an end, and stores the shapes that DrawDebugShapes draws.
 */
#include "framework/ui/QKSnapScrollView.h"

#include <algorithm>

#include "engine/canvas/events/EventSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/RegisterComponent.h"
#include "framework/math/QKDebug.h"

namespace driftline {
namespace {

constexpr float kRefreshDelay = 0.5f;
constexpr float kArrowHeadLength = 15;

struct SnapNavigation : EngineService {
    bool enabled = true;
};

}  // namespace

REGISTER_COMPONENT(QKSnapScrollView, UpdateHierarchy)

bool& QKSnapScrollView::NavigationEnabled() {
    // A reference, so callers switch the shared flag through it. It stops the tracking in OnFrame,
    // not a direct call of BringInsideBounds.
    return Service<SnapNavigation>().enabled;
}

void QKSnapScrollView::OnStart() {
    UpdateHierarchy();
    scrollRect_ = GetComponent<ScrollRect>();
    Service<RenderWorld>().onDrawGizmos.Add(this, &QKSnapScrollView::DrawDebugShapes);
}

void QKSnapScrollView::UpdateHierarchy() {
    StartSequence(UpdateHierarchyDelayedCR());
}

Sequence QKSnapScrollView::UpdateHierarchyDelayedCR() {
    co_await Wait::Seconds(kRefreshDelay);
    childSelectables = GetChilds();
    // With no previous selection the next one is only recorded, so a refresh does not itself
    // scroll the view.
    lastSelectableSelected_ = nullptr;
}

void QKSnapScrollView::OnFrame() {
    if (shouldSnap && NavigationEnabled()) TrackSelection();
}

void QKSnapScrollView::TrackSelection() {
    const Ref<Selectable> selected = EventSystem::Current().Selected();
    // Returning before the last selection is replaced means that coming back from elsewhere to a
    // different child still scrolls.
    if (!selected || std::ranges::find(childSelectables, selected) == childSelectables.end()) return;
    if (lastSelectableSelected_ && lastSelectableSelected_ != selected) BringInsideBounds(selected->Rectangle());
    lastSelectableSelected_ = selected;
}

// `center` is measured from the viewport's centre. In a viewport 400 high, a target 100 high fits
// while its centre is within 150 either way; at -180 the result is -180 + 150 = -30.
float QKSnapScrollView::Overshoot(const RectTransform& target, Axis axis, float center) const {
    const float room = (scrollRect_->Viewport().Size()[axis] - target.Size()[axis]) / 2;
    if (center <= room && center >= -room) return 0;
    const bool beyond = center > room;
    const float overshoot = beyond ? center - room : center + room;
    const char* side = axis == kVertical ? (beyond ? "up" : "down") : (beyond ? "right" : "left");
    Log::Info("out of bounds {} -- [{}] --> {}", side, target.Object().name, overshoot);
    return overshoot;
}

void QKSnapScrollView::BringInsideBounds(const RectTransform& target) {
    if (!scrollRect_ || !scrollRect_->content) return;
    Log::Info("bring inside bounds: {}", target.Object().name);
    const RectTransform& viewport = scrollRect_->Viewport();
    const Rect view = viewport.GetRect();
    const Vector3 center = target.WorldPosition() + Vector3(target.GetRect().Center(), 0);
    const Vector2 local = glm::inverse(viewport.LocalToWorld()) * Vector4(center, 1);
    // `local` starts at the viewport's pivot, `point` at its centre. With the pivot at the top
    // centre and a height of 400, a local y of -380 becomes -380 - 200 + 400 = -180.
    const Vector2 corner = view.Min() + view.Size() * (viewport.pivot - Vector2(0, 1));
    const Vector2 point = local + view.Center() - corner;

    Vector2 offset{0};
    if (isVertical) offset.y = Overshoot(target, kVertical, point.y);
    if (isHorizontal) offset.x = Overshoot(target, kHorizontal, point.x);

    debug_.center = viewport.WorldPosition() + Vector3(local, 0);
    debug_.size = target.Size();
    debug_.arrowStart = debug_.center + Vector3(0, glm::sign(offset.y) * debug_.size.y / 2, 0);
    debug_.arrowEnd = debug_.arrowStart - Vector3(0, offset.y, 0);

    scrollRect_->content->anchoredPosition -= offset;
    if (const auto* selectable = target.GetComponent<Selectable>()) TrySnap(*selectable);
}

void QKSnapScrollView::TrySnap(const Selectable& target) {
    if (!shouldSnap) return;
    for (const Axis axis : {kVertical, kHorizontal}) {
        // Tests the end at 1, or the end at 0 once the position has reached 1. The jump happens
        // only when no selectable lies beyond the target that way.
        const bool towardOne = scrollRect_->NormalizedPosition()[axis] < 1;
        Vector3 direction{0};
        direction[axis] = towardOne ? 1 : -1;
        if (!FindSelectable(target, direction, false)) scrollRect_->SetNormalizedPosition(axis, towardOne ? 1 : 0);
    }
}

void QKSnapScrollView::DrawDebugShapes() const {
    // The size stays zero until BringInsideBounds has first stored a target.
    if (!debugVisible || debug_.size.x <= 0) return;
    const auto at = [&](float x, float y) { return debug_.center + Vector3(debug_.size * Vector2(x, y) / 2.0f, 0); };
    for (const float side : {-1.0f, 1.0f}) {
        Gizmos::SetColor(debugWireColor);
        Gizmos::DrawLine(at(side, -1), at(side, 1));
        Gizmos::DrawLine(at(-1, side), at(1, side));
        // Gizmos are lines only, so a cross stands for the box's face.
        Gizmos::SetColor(debugCubeColor);
        Gizmos::DrawLine(at(-1, -side), at(1, side));
    }
    QKDebug::DrawGizmoArrow(debug_.arrowStart, debug_.arrowEnd, debugArrowColor, kArrowHeadLength);
}

}  // namespace driftline

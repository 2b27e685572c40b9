/*
 * Walks the canvas depth first and paints each object before its children, so that children cover
 * their parent. The placement is passed by value: what an object does to matrix, clip and tint
 * reaches everything inside it but not its siblings.
 */
#include "engine/canvas/draw/PaintTree.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/tween/Entrance.h"

namespace driftline {
namespace {

constexpr float kInvisibleAlpha = 0.002f;
constexpr float kFocusRingWidth = 3;
constexpr float kFocusRingReach = 6;

void MoveAndScale(Painter::Placement& placement, const Rect& box, Vector2 offset, float scale) {
    // Shifts by what scaling takes from the centre, which therefore stays in place: at scale 0.5 a
    // centre at x 100 lands on 50 and is moved by 50.
    const Vector3 position{offset + box.Center() * (1 - scale), 0};
    placement.toCanvas *= ComposeMatrix(position, Quaternion(1, 0, 0, 0), Vector3(scale));
}

void ApplyEffects(const SceneObject& object, const Rect& box, Painter::Placement& placement) {
    if (const auto* group = EnabledComponent<CanvasGroup>(object)) placement.tint.a *= Clamp01(group->alpha);
    if (const auto* entrance = EnabledComponent<Entrance>(object)) {
        const float progress = entrance->Progress();
        placement.tint.a *= progress;
        MoveAndScale(placement, box, entrance->fromOffset * (1 - progress), Lerp(entrance->fromScale, 1.0f, progress));
    }
    if (const auto* control = EnabledComponent<Selectable>(object)) {
        const Selectable::Feedback feedback = control->CurrentFeedback();
        placement.tint = placement.tint * feedback.tint;
        MoveAndScale(placement, box, Vector2(0), feedback.scale);
    }
}

void PaintFocusRing(Painter& painter, const SceneObject& object, const Rect& box) {
    const auto* image = object.GetComponent<Image>();
    // The radius grows by the same reach as the box, so a corner of 8 becomes 14 and runs parallel
    // to the image's. The inside has no alpha, so the control stays visible.
    painter.Fill({.kind = BrushKind::Shape,
                  .box = Rect::FromMinMax(box.Min() - kFocusRingReach, box.Max() + kFocusRingReach),
                  .colors = Uniform(kWhite.WithAlpha(0)),
                  .radius = (image ? image->radius : 0) + kFocusRingReach,
                  .borderWidth = kFocusRingWidth,
                  .borderColors = Uniform(kWhite)});
}

Rect Intersection(const Rect& a, const Rect& b) {
    return Rect::FromMinMax(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

}  // namespace

void PaintTree(Painter& painter, const RectTransform& rectangle, Painter::Placement placement) {
    const SceneObject& object = rectangle.Object();
    const Rect box = rectangle.GetRect();
    ApplyEffects(object, box, placement);
    // Skips the children too, since they would inherit this tint.
    if (placement.tint.a < kInvisibleAlpha) return;

    // Needed even for an object without a graphic, because the focus ring is filled with this
    // placement.
    painter.BeginGraphic(placement);
    auto* graphic = EnabledComponent<Graphic>(object);
    // A graphic with a transparent colour can still have an outline to show.
    if (graphic && (graphic->color.a >= kInvisibleAlpha || graphic->outlineWidth > 0)) graphic->Paint(painter);
    if (Service<EventSystem>().ShowsFocusOn(object)) PaintFocusRing(painter, object, box);

    // The clip is narrowed only after the object's own painting, so a mask cuts its children but
    // not its own graphic or focus ring.
    if (EnabledComponent<RectMask>(object)) {
        placement.clip = Intersection(placement.clip, TransformRect(placement.toCanvas, box));
    }
    for (const auto& child : object.Children()) {
        // The child's own flag is enough, since the walk never enters an inactive parent. A child
        // without a rectangle is skipped with all that is below it.
        const auto* inner = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        if (inner) PaintTree(painter, *inner, {placement.toCanvas * inner->LocalToParent(), placement.clip, placement.tint});
    }
}

}  // namespace driftline

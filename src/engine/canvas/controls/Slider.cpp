/*
 * A press or drag picks the value from the pointer's place along the width and raises the event if
 * it changed. The anchors are set from the value each late frame, so an assigned value shows as
 * well.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/math/Scalar.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(Slider)

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = Rectangle().GetRect();
    const float picked = InverseLerp(track.x, track.Max().x, Rectangle().ScreenToLocal(event.position).x);
    if (!IsInteractable() || picked == value) return;
    value = picked;
    onValueChanged.Raise(value);
}

void Slider::OnLateFrame() {
    if (fill) fill->anchorMax.x = Clamp01(value);
    if (handle) handle->anchorMin.x = handle->anchorMax.x = Clamp01(value);
}

}  // namespace driftline

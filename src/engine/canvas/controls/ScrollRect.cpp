/*
 * Everything here is reckoned in offsets, which grow as the view moves right and down through the
 * content, while positions and velocity belong to the content itself; kOffsetToPosition converts
 * either way. A drag places the content directly, and OnLateFrame meanwhile measures the velocity
 * that it will be released with. Without a drag, Glide applies the wheel, the spring at the ends
 * and the inertia. The view is then compared with that of the frame before to decide whether to
 * raise the event.
 */
#include "engine/canvas/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr Vector2 kOffsetToPosition{-1, 1};  // Scrolling on moves the content left and up.
constexpr float kSpeedKeptPerSecond = 0.135f;
constexpr float kRestingSpeed = 4;
constexpr float kRestingDistance = 0.1f;
constexpr float kSpringRate = 14;    // Per second, as are the next three.
constexpr float kBrakeRate = 30;     // Beyond an end.
constexpr float kTrackingRate = 20;  // How fast the velocity follows the finger's.
constexpr float kWheelRate = 18;
constexpr float kUnitsPerNotch = 96;
constexpr float kRubberStiffness = 0.55f;
constexpr float kShortestIndicator = 0.1f;

float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// How far the content follows a finger that pulls it `overshoot` beyond its end.
float RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // Follows closely at first and ever less after that, never by a whole view. In a view of 400,
    // a pull of 100 beyond the end moves the content by about 48.
    return std::copysign((1 - 1 / (std::abs(overshoot) * kRubberStiffness / viewSize + 1)) * viewSize, overshoot);
}

}  // namespace

REGISTER_COMPONENT(ScrollRect)

ScrollRect::View ScrollRect::CurrentView() const {
    if (!content) return {};
    const Rect view = Viewport().GetRect();
    const Rect inner = content->GetRect();
    const Vector2 topLeft = content->LocalPosition() + Vector2(inner.x, inner.Max().y);
    // Content of height 300 in a view of 200 can travel 100; with its top 30 above the view's top,
    // its offset is 30.
    return {(topLeft - Vector2(view.x, view.Max().y)) * kOffsetToPosition, glm::max(inner.Size() - view.Size(), 0.0f)};
}

void ScrollRect::SetOffset(Axis axis, float offset) {
    // Adds only the difference, so it need not know which anchored position stands for offset 0.
    if (content) content->anchoredPosition[axis] += (offset - CurrentView().offset[axis]) * kOffsetToPosition[axis];
}

Vector2 ScrollRect::NormalizedPosition() const {
    const View view = CurrentView();
    const auto share = [&](Axis axis) { return view.travel[axis] > 0 ? view.offset[axis] / view.travel[axis] : 0; };
    return {share(kHorizontal), 1 - share(kVertical)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    for (const Axis axis : {kHorizontal, kVertical}) SetNormalizedPosition(axis, position[axis]);
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
    if (!Scrolls(axis)) return;
    SetOffset(axis, (axis == kHorizontal ? position : 1 - position) * CurrentView().travel[axis]);
    // Otherwise the glide or the rest of a wheel turn would carry the content away from the
    // position just set.
    velocity[axis] = wheelDistance_[axis] = 0;
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    Stop();
    // Measures from the press, so the way that the finger went before the drag began is not lost.
    drag_ = {Viewport().ScreenToLocal(event.pressPosition), CurrentView().offset};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!drag_) return;
    const Vector2 moved = Viewport().ScreenToLocal(event.position) - drag_->fingerStart;
    // Reckoned from the start of the drag each time, so the rubber band's shortening does not add
    // up from event to event.
    const Vector2 wanted = drag_->offsetStart + moved * kOffsetToPosition;
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (!Scrolls(axis)) continue;
        const float inside = std::clamp(wanted[axis], 0.0f, CurrentView().travel[axis]);
        SetOffset(axis, inside + RubberBand(wanted[axis] - inside, Viewport().Size()[axis]));
    }
}

void ScrollRect::OnWheel(float notches) {
    // Only noted here; Glide spreads it over the following frames. Positive notches lead back
    // towards the start.
    wheelDistance_[vertical ? kVertical : kHorizontal] -= notches * kUnitsPerNotch;
}

void ScrollRect::OnDisable() {
    drag_.reset();
    Stop();
}

void ScrollRect::Glide(Axis axis, float seconds) {
    const View view = CurrentView();
    const auto inside = [&](float offset) { return std::clamp(offset, 0.0f, view.travel[axis]); };
    float offset = view.offset[axis];
    float& speed = velocity[axis];

    if (float& wheel = wheelDistance_[axis]; wheel != 0) {
        // A share of the rest shrinks for ever without reaching 0, so the last bit is taken whole.
        const float step = std::abs(wheel) < kRestingDistance ? wheel : wheel * Approach(kWheelRate, seconds);
        // The wheel stops at an end instead of stretching beyond it.
        offset = inside(offset + step);
        wheel -= step;
    }
    if (const float overshoot = offset - inside(offset); overshoot != 0) {
        // At 60 frames a second this takes back about a fifth of the overshoot per frame; the
        // exponential gives the same course at other frame rates.
        offset -= std::abs(overshoot) < kRestingDistance ? overshoot : overshoot * Approach(kSpringRate, seconds);
        speed -= speed * Approach(kBrakeRate, seconds);
    }
    speed *= std::pow(kSpeedKeptPerSecond, seconds);
    // Without inertia the speed is dropped, but the wheel and the spring still work.
    if (!inertia || std::abs(speed) < kRestingSpeed) speed = 0;
    SetOffset(axis, offset + speed * kOffsetToPosition[axis] * seconds);
}

void ScrollRect::ShowIndicator(const View& view) {
    const float height = Viewport().Size().y;
    // A view of 200 with 300 left to travel shows an indicator of 0.4 of the height. Content that
    // fits gives it no length.
    const float length = view.travel.y > 0 ? std::max(height / (height + view.travel.y), kShortestIndicator) : 0;
    indicator->anchorMin.y = Clamp01(NormalizedPosition().y) * (1 - length);
    indicator->anchorMax.y = indicator->anchorMin.y + length;
}

void ScrollRect::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    for (const Axis axis : {kHorizontal, kVertical}) {
        // A frame without duration would divide by zero below.
        if (!Scrolls(axis) || seconds <= 0) continue;
        if (drag_) {
            const float moved = (CurrentView().offset - lastView_.offset)[axis] * kOffsetToPosition[axis];
            velocity[axis] = Lerp(velocity[axis], moved / seconds, Approach(kTrackingRate, seconds));
        } else {
            Glide(axis, seconds);
        }
    }
    const View view = CurrentView();
    if (indicator) ShowIndicator(view);
    // The new view is stored before the event is raised, so a handler that moves the content is
    // noticed in the next frame.
    if (std::exchange(lastView_, view) != view) onValueChanged.Raise(NormalizedPosition());
}

}  // namespace driftline

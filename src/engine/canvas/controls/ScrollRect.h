#pragma once

#include <optional>

#include "engine/canvas/Widget.h"
#include "engine/canvas/events/PointerHandler.h"
#include "engine/core/Event.h"

namespace driftline {

/// Moves its content under a finger or the wheel; the content glides on when flung and springs back at its ends.
class ScrollRect : public Widget, public DragHandler, public PointerHandler {
public:
    Ref<RectTransform> content;    ///< A child of the viewport.
    Ref<RectTransform> viewport;   ///< Its own rectangle when none.
    Ref<RectTransform> indicator;  ///< Optional: its vertical anchors show which part is in view.
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    Vector2 velocity{0};  ///< Of the content, in units per second.
    /// Raised with NormalizedPosition at the end of a frame in which the content moved or changed its size.
    Event<Vector2> onValueChanged;

    REFLECT(ScrollRect, content, viewport, indicator, horizontal, vertical, inertia)

    RectTransform& Viewport() const { return viewport ? *viewport : Rectangle(); }
    /// x is 0 at the left and 1 at the right; y is 1 at the top and 0 at the bottom. Content that fits is at (0, 1).
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(Axis axis, float position);

    void OnPointerDown(const PointerEvent&) override { Stop(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { drag_.reset(); }
    void OnWheel(float notches) override;

protected:
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Drag {
        Vector2 fingerStart;
        Vector2 offsetStart;
    };
    struct View {
        Vector2 offset{0};
        Vector2 travel{0};

        bool operator==(const View&) const = default;
    };

    bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
    /// How far the content has moved from its top left, and how far it can.
    View CurrentView() const;
    void SetOffset(Axis axis, float offset);
    void Stop() { velocity = wheelDistance_ = Vector2(0); }
    void Glide(Axis axis, float seconds);
    void ShowIndicator(const View& view);

    std::optional<Drag> drag_;
    Vector2 wheelDistance_{0};  // Still to be scrolled.
    View lastView_;
};

}  // namespace driftline

#pragma once

#include "engine/math/Vector.h"

namespace driftline {

/// Positions are in screen pixels.
struct PointerEvent {
    int fingerId = 0;
    Vector2 position{0};
    Vector2 pressPosition{0};
};

/// For components that answer presses. A press goes to the nearest object with such components, from the graphic under
/// the finger upward, and to all of them on that object.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The finger lifted, anywhere, or began to drag something else.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger lifted over the object that it pressed, without having dragged.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// The same for drags and the mouse wheel.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Positive away from the player.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

}  // namespace driftline

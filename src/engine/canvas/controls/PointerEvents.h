#pragma once

#include "engine/canvas/Widget.h"
#include "engine/canvas/events/PointerHandler.h"
#include "engine/scene/BoundEvent.h"

namespace driftline {

/// Binds operations to the start and the end of a press on its object, for things that are held.
class PressEvents : public Widget, public PointerHandler {
public:
    BoundEvent<> onDown;
    BoundEvent<> onUp;

    REFLECT(PressEvents, onDown, onUp)

    void OnPointerDown(const PointerEvent&) override { onDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Raise(); }
};

/// The same for a drag. A turn of the wheel counts as a drag that ends at once.
class DragEvents : public Widget, public DragHandler {
public:
    BoundEvent<> onBeginDrag;
    BoundEvent<> onEndDrag;

    REFLECT(DragEvents, onBeginDrag, onEndDrag)

    void OnBeginDrag(const PointerEvent&) override { onBeginDrag.Raise(); }
    void OnEndDrag(const PointerEvent&) override { onEndDrag.Raise(); }
    void OnWheel(float) override {
        onBeginDrag.Raise();
        onEndDrag.Raise();
    }
};

}  // namespace driftline

#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/scene/BoundEvent.h"

namespace driftline {

/// A value from 0 to 1 along the width of its rectangle. Without `interactable` it is a progress bar.
class Slider : public Selectable, public DragHandler {
public:
    float value = 0;            ///< Assigning it raises nothing.
    Ref<RectTransform> fill;    ///< Its right anchor follows the value.
    Ref<RectTransform> handle;  ///< Both its anchors do.
    BoundEvent<float> onValueChanged;

    REFLECT_DERIVED(Slider, Selectable, value, fill, handle, onValueChanged)

    Slider() { pressedScale = 1; }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnLateFrame() override;
};

}  // namespace driftline

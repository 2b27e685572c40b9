#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/scene/BoundEvent.h"

namespace driftline {

/// A check box or a switch.
class Toggle : public Selectable {
public:
    bool isOn = false;        ///< Assigning it raises nothing.
    Ref<CanvasGroup> onLook;  ///< Fades in while it is on.
    Ref<RectTransform> knob;  ///< Its anchors slide from the left of its parent to the right.
    BoundEvent<bool> onValueChanged;

    REFLECT_DERIVED(Toggle, Selectable, isOn, onLook, knob, onValueChanged)

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnEnable() override { shown_.reset(); }
    void OnLateFrame() override;

private:
    std::optional<float> shown_;  // 0 off, 1 on.
};

}  // namespace driftline

#include "engine/canvas/controls/Toggle.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {
namespace {

constexpr float kSwitchSeconds = 0.12f;

}  // namespace

REGISTER_COMPONENT(Toggle)

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    isOn = !isOn;
    onValueChanged.Raise(isOn);
    // After the change, so that switching the effects on is heard and switching them off is not.
    SoundClick();
}

void Toggle::OnLateFrame() {
    const float target = isOn ? 1 : 0;
    shown_ = MoveTowards(shown_.value_or(target), target, Time::UnscaledDelta() / kSwitchSeconds);
    if (onLook) onLook->alpha = *shown_;
    if (knob) knob->anchorMin.x = knob->anchorMax.x = *shown_;
}

}  // namespace driftline

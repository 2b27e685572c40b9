#include "framework/ui/TabButton.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/TextLabel.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(TabButton)

void TabButton::OnStart() {
    // A group applies a queued selection as it is enabled, which is before its tabs start.
    SetTabSelected(hasState_ ? state_ : startState);
}

void TabButton::SetTabSelected(bool active) {
    state_ = active;
    hasState_ = true;
    if (auto* animator = GetComponent<Animator>()) animator->SetBool("State", active);
}

std::string TabButton::GetTabName() const {
    const auto* label = GetComponentInChildren<TextLabel>();
    return label ? label->text : "";
}

void TabButton::OnPointerUp(const PointerEvent&) {
    OnTabButtonPressed.Raise(index);
    actionWhenPressed.Raise();
}

}  // namespace driftline

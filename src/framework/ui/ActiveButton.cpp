#include "framework/ui/ActiveButton.h"

#include "engine/core/Log.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(ActiveButton)

void ActiveButton::SetSelected(bool active, bool noInvoke) {
    if (target) target->color = active ? activeColor : normalColor;
    if (targetText) targetText->color = active ? activeTextColor : normalTextColor;
    if (targetIcon) targetIcon->color = active ? activeIconColor : normalIconColor;
    isActive = active;
    if (active && !noInvoke) onSelectedEvents.Raise();
}

void ActiveButton::OnPointerClick(const PointerEvent&) {
    Log::Info("Clicked: {}", Object().name);
    if (!isInteractable) return;
    OnSelectionStatusChanged.Raise(*this, true);
    onClick.Raise();
}

}  // namespace driftline

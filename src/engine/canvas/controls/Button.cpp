/*
 * A click counts only while the button is interactable; the sound then goes out before the bound
 * operations run.
 */
#include "engine/canvas/controls/Button.h"

#include "engine/canvas/controls/PointerEvents.h"
#include "engine/scene/RegisterComponent.h"

namespace driftline {

REGISTER_COMPONENT(Button)
REGISTER_COMPONENT(PressEvents)
REGISTER_COMPONENT(DragEvents)

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    SoundClick();
    onClick.Raise();
}

}  // namespace driftline

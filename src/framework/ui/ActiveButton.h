#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/TextLabel.h"
#include "engine/canvas/events/PointerHandler.h"
#include "engine/core/Event.h"
#include "engine/scene/BoundEvent.h"

namespace driftline {

/// A button with a normal and an active look. It only reports clicks; its owner switches the look.
class ActiveButton : public Component, public PointerHandler {
public:
    bool isInteractable = true;
    Ref<Image> target;
    Color normalColor{0, 0, 0, 0};
    Color activeColor{0, 0, 0, 0};
    Ref<TextLabel> targetText;
    Color normalTextColor{0, 0, 0, 0};
    Color activeTextColor{0, 0, 0, 0};
    Ref<Image> targetIcon;
    Color normalIconColor{0, 0, 0, 0};
    Color activeIconColor{0, 0, 0, 0};
    bool isActive = false;
    BoundEvent<> onSelectedEvents;
    Event<ActiveButton&, bool> OnSelectionStatusChanged;
    BoundEvent<> onClick;

    REFLECT(ActiveButton, isInteractable, target, normalColor, activeColor, targetText, normalTextColor,
            activeTextColor, targetIcon, normalIconColor, activeIconColor, isActive, onSelectedEvents, onClick)

    void SetSelected(bool active, bool noInvoke);
    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace driftline

/*
 * A control whose click raises a bindable event; Enter raises it too, through Selectable's default
 * OnSubmit.
 */
#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/scene/BoundEvent.h"

namespace driftline {

class Button : public Selectable {
public:
    BoundEvent<> onClick;

    REFLECT_DERIVED(Button, Selectable, onClick)

    void OnPointerClick(const PointerEvent&) override;
};

}  // namespace driftline

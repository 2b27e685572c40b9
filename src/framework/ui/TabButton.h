#pragma once

#include <string>

#include "engine/canvas/events/PointerHandler.h"
#include "engine/core/Event.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/SceneObject.h"

namespace driftline {

/// One tab of a TabGroup. It shows its state through the bool "State" of the animator on its object.
class TabButton : public Component, public PointerHandler {
public:
    bool startState = false;
    Event<int> OnTabButtonPressed;
    BoundEvent<> actionWhenPressed;
    int index = 0;  ///< Its position in the group.

    REFLECT(TabButton, startState, actionWhenPressed, index)

    bool IsSelected() const { return state_; }
    void SetTabSelected(bool active);
    /// The text of its first label.
    std::string GetTabName() const;
    void OnPointerUp(const PointerEvent&) override;

protected:
    void OnStart() override;

private:
    bool state_ = false;
    bool hasState_ = false;
};

}  // namespace driftline

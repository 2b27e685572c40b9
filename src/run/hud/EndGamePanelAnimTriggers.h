#pragma once

#include "run/hud/EndgamePanel.h"

namespace driftline {

/// Takes the events of the stage panel's star animations. No star needs anything done when it lands.
class EndGamePanelAnimTriggers : public Component {
public:
    Ref<EndgamePanel> panel;

    void StarReachedTarget(int) {}

    REFLECT(EndGamePanelAnimTriggers, panel)
};

}  // namespace driftline

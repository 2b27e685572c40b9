#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class TextLabel;

/// The opponent's name, floating over their ghost and turned to the camera.
class GhostUI : public Component {
public:
    Ref<TextLabel> playerName;
    REFLECT(GhostUI, playerName)

    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace driftline

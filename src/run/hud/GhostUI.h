#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class TextLabel;

/// The opponent's name, floating over their ghost, turned to the camera and as large on screen however far away.
class GhostUI : public Component {
public:
    Ref<TextLabel> playerName;
    REFLECT(GhostUI, playerName)

    void OnStart() override;
    void OnLateFrame() override;

private:
    Vector3 authoredScale_{1};
};

}  // namespace driftline

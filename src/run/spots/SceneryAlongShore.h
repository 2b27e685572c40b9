#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

/// Keeps distant scenery abreast of the main camera along the shore (z). A ride carries the surfer a kilometre or more
/// down the line in a heat, while the land it frames stands a few kilometres off: left in place, it would slide away.
class SceneryAlongShore : public Component {
public:
    void OnLateFrame() override;

    REFLECT(SceneryAlongShore)
};

}  // namespace driftline

#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

/// Pins an object whose mesh is in world space to the origin, wherever its parent goes.
class FoamTarget : public Component {
public:
    bool resetPos = true;  ///< False: pins it to its parent instead.
    Ref<SceneObject> parentTransform;

    void OnStart() override;
    void OnLateFrame() override;

    REFLECT(FoamTarget, resetPos)
};

}  // namespace driftline

#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

/// Has the camera on its object keep a depth texture.
class ForceDepthOutput : public Component {
public:
    void OnCreate() override;
};

}  // namespace driftline

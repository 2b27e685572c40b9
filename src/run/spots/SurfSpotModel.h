#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

class Camera;

/// Marks the root of a spot's scenery, so that the next spot can find and replace it.
class SurfSpotModel : public Component {
public:
    bool drawFrustrum = false;  ///< Outlines the main camera's view among the gizmos.

    /// The main camera, as it was when first asked for.
    Camera* Cam();

    void OnLateFrame() override;

    REFLECT(SurfSpotModel, drawFrustrum)

private:
    Ref<Camera> cam_;
};

}  // namespace driftline

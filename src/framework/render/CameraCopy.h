#pragma once

#include "engine/render/Camera.h"

namespace driftline {

/// Gives the camera on its object the pose and the lens of the first enabled source.
class CameraCopy : public Component {
public:
    std::vector<Ref<Camera>> sources;
    Ref<Camera> dest;

    void OnStart() override { dest = GetComponent<Camera>(); }
    void OnLateFrame() override;

    REFLECT(CameraCopy, sources)
};

}  // namespace driftline

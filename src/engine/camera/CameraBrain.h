#pragma once

#include <vector>
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Service.h"

namespace driftline {

/// The virtual cameras that are enabled, oldest first.
struct LiveCameras : EngineService {
    std::vector<Ref<VirtualCamera>> cameras;
};

/// Moves the real camera beside it to the best virtual camera, easing over when that changes.
class CameraBrain : public Component {
public:
    /// The one with the highest priority; of equals, the last to be enabled.
    static VirtualCamera* BestCamera();

    void OnLateFrame() override;

private:
    void SwitchTo(VirtualCamera& camera);

    Ref<VirtualCamera> current_;
    Shot shown_;
    /// The shot that a blend leaves, carried along with the subject so that it doesn't run out of the picture.
    Shot departure_;
    Vector3 lastSubject_{0};
    float blend_ = 1;
    bool wasSeen_ = false;
};

}  // namespace driftline

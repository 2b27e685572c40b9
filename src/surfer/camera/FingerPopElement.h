#pragma once

#include "engine/scene/SceneObject.h"

namespace driftline {

/// One short-lived sparkle on a finger's path. It goes back to its pool by deactivating itself.
class FingerPopElement : public Component {
public:
    float timeToLive = 2;  ///< Real seconds.

    void Pop(Vector3 position);

    void OnFrame() override;

    REFLECT(FingerPopElement, timeToLive)

private:
    float timeBorn_ = 0;
};

}  // namespace driftline

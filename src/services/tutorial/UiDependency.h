#pragma once

#include "engine/scene/BoundEvent.h"

namespace driftline {

/// A call that a step makes when it starts, and the real seconds it then waits before the next one.
struct UiDependency {
    BoundEvent<> uiCall;
    float waitTime = 0;
    REFLECT(UiDependency, uiCall, waitTime)
};

}  // namespace driftline

#pragma once

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/platform/TemporaryFolder.h"

namespace driftline {

/// An engine of its own for a fuzz target, with a data folder that goes with it.
struct FuzzEngine {
    TemporaryFolder folder;
    VirtualClock clock;
    Engine engine{clock, {folder.Path()}};
};

}  // namespace driftline

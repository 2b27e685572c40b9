#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/render/DrawList.h"

namespace driftline {

/// The engine's service for what is drawn besides the scene's renderers. Its events are raised only for frames that
/// are drawn.
struct RenderWorld : EngineService {
    /// Gathers items to draw over all cameras, in the order given, placed in game-screen pixels.
    Event<DrawList&> onOverlay;
    /// The moment to call Gizmos; raised while debug drawing is visible.
    Event<> onDrawGizmos;
};

}  // namespace driftline

#pragma once

#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/core/Service.h"

namespace driftline {

/// Keeps the canvases laid out, and draws the overlays.
class CanvasSystem : public EngineService {
public:
    CanvasSystem();

    void Add(Canvas& canvas);
    /// The active canvases, bottom to top.
    std::vector<Canvas*> Canvases() const;
    /// The topmost graphic that catches a finger at that point.
    Graphic* Raycast(Vector2 screenPoint) const;
    /// How many layouts have been rebuilt at the ends of frames.
    int LayoutCount() const { return layoutCount_; }

    void OnPhase(FramePhase phase) override;

private:
    void DrawOverlays(DrawList& items);

    std::vector<Ref<Canvas>> canvases_;
    int layoutCount_ = 0;
};

}  // namespace driftline

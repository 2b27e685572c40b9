/*
 * Keeps the list of canvases and takes the active ones through the frame: fitting and layout in
 * the Layout phase, then the overlays when RenderWorld raises onOverlay. Canvases() sets one
 * back-to-front order for all of this; drawing follows it forwards and Raycast backwards, so the
 * topmost canvas gets the first chance at a finger.
 */
#include "engine/canvas/CanvasSystem.h"

#include <algorithm>
#include <ranges>

#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/render/RenderWorld.h"

namespace driftline {

CanvasSystem::CanvasSystem() {
    Service<EventSystem>();
    Service<RenderWorld>().onOverlay.Add(this, &CanvasSystem::DrawOverlays);
}

void CanvasSystem::Add(Canvas& canvas) {
    std::erase_if(canvases_, [](const Ref<Canvas>& old) { return !old; });
    canvases_.emplace_back(canvas);
}

std::vector<Canvas*> CanvasSystem::Canvases() const {
    std::vector<Canvas*> active;
    for (Canvas* canvas : canvases_) {
        // Destroyed canvases stay in the list as empty references until the next Add, so each is
        // tested.
        if (canvas && canvas->IsActiveAndEnabled()) active.push_back(canvas);
    }
    // False sorts before true, so an overlay of order -5 still lies above a camera canvas of order
    // 100. Equal ones keep the order in which they were added.
    std::ranges::stable_sort(active, {}, [](const Canvas* each) { return std::pair(each->IsOverlay(), each->sortingOrder); });
    return active;
}

Graphic* CanvasSystem::Raycast(Vector2 screenPoint) const {
    const std::vector<Canvas*> canvases = Canvases();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (Graphic* hit = canvas->Raycast(screenPoint)) return hit;
    }
    return nullptr;
}

void CanvasSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Layout) return;
    for (Canvas* canvas : Canvases()) {
        // Fitting comes first because it sets the root size that the layout starts from.
        canvas->FitToScreen();
        layoutCount_ += RebuildLayout(canvas->Rectangle());
    }
}

void CanvasSystem::DrawOverlays(DrawList& items) {
    for (Canvas* canvas : Canvases()) {
        if (canvas->IsOverlay()) canvas->Draw(items);
    }
}

}  // namespace driftline

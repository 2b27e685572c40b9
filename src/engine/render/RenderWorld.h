#pragma once

#include <algorithm>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace driftline {

/// The engine's service for what is drawn besides the scene's renderers. Its events are raised only for frames that
/// are drawn.
struct RenderWorld : EngineService {
    /// Gathers items to draw over all cameras, in the order given, placed in game-screen pixels.
    Event<DrawList&> onOverlay;
    /// The moment to call Gizmos; raised while debug drawing is visible.
    Event<> onDrawGizmos;
    /// Uploaded before the next frame is drawn rather than in the frame that first shows them. Not held: a game that
    /// draws nothing keeps nothing alive by asking.
    std::vector<std::weak_ptr<const Texture>> awaitingUpload;

    /// One already uploaded counts as drawn by the current scene, which keeps it uploaded while the scene lasts.
    void UploadAhead(const AssetRef<const Texture>& texture) {
        if (!texture) return;
        if (texture->gpu.IsCurrent()) return texture->gpu.KeepForThisScene();
        std::erase_if(awaitingUpload, [](const auto& waiting) { return waiting.expired(); });
        const bool isWaiting = std::ranges::any_of(awaitingUpload, [&](const auto& waiting) {
            return waiting.lock() == texture;
        });
        if (!isWaiting) awaitingUpload.push_back(texture);
    }
};

}  // namespace driftline

#pragma once

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace driftline {

class Camera;

/// Turns the running engine's scene into a picture: every camera in order, then the overlay.
class FrameRenderer {
public:
    explicit FrameRenderer(Antialiasing antialiasing);

    /// The picture lasts until the next call.
    const RenderTexture& Draw(int width, int height);
    GraphicsDevice& Device() { return device_; }

private:
    struct Scene;

    void DrawCamera(Camera& camera, const Scene& scene);
    void Gather(const Camera& camera, const Scene& scene);
    void DrawDebugLines(const Camera& camera);
    void DrawOverlay();
    void FreeWhatWentWithTheLastScene();

    GraphicsDevice device_;
    std::pair<double, int> lastFreed_{-1, -1};  ///< The scene's load time and the residency's releases then.
    AssetRef<RenderTexture> screen_;
    AssetRef<Mesh> skyQuad_;
    DrawList items_;
    Mesh debugMesh_;
    Material debugMaterial_;
};

}  // namespace driftline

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

    GraphicsDevice device_;
    AssetRef<RenderTexture> screen_;
    AssetRef<Mesh> skyQuad_;
    DrawList items_;
    Mesh debugMesh_;
    Material debugMaterial_;
};

}  // namespace driftline
